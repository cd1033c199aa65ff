#include "dialogs/output_device.h"

#include <string>

#include "device/number_text.h"
#include "dialogs/prompts.h"
#include "run/run.h"

namespace addrlist {
namespace {

constexpr int kAnswerRow = 7;
constexpr int kAnswerColumn = 49;

void askAgainOnRow7(Console& console) {
  // Wipe the refused answer, so that the next one is not read over it.
  console.locate(kAnswerRow, kAnswerColumn, false);
  console.writeBlanks(ScreenModel::kColumns - kAnswerColumn + 1);
  console.locate(kAnswerRow, 1, false);
}

void openScreen(Run& run) {
  run.context.lineWidth = LineWidth::screen;
}

void openPrinter(Run& run, LineWidth width) {
  run.context.lineWidth = width;
  Console& console = run.console;
  console.lineEnd();
  console.lineEnd();
  console.writeLine(std::string(79, ' '));  // clears an earlier error message
  run.printer.setLineWidth(width == LineWidth::columns80 ? 80 : 132);
  run.printer.open();
}

void showWidthError(Console& console) {
  writeErrorLine(console, "ERROR. PRINTER'S-LINE-WIDTH NOT `80',`132' NOR AN `S'. RE-ENTER.");
}

}  // namespace

void selectOutputDevice(Run& run) {
  Console& console = run.console;
  console.locate(5, 1, false);
  console.writeLine("   FOR PRINTER-OUTPUT, ENTER THE LINE-WIDTH (`80'/`132')-CHARACTERS");
  console.lineEnd();
  for (;;) {
    console.write("or AN `S' FOR OUTPUT TO THE SCREEN:");
    drawEnterSymbol(console);
    const std::string answer = console.inputLine(std::string(9, ' '));
    if (answer == "S" || answer == "s") {
      openScreen(run);
      return;
    }
    // The answer's numeric value decides; a refused one leaves lineWidth
    // as it was handed over, which function key 1 then finds.
    const float width = leadingNumber(answer);
    if (width == 80 || width == 132) {
      openPrinter(run, width == 80 ? LineWidth::columns80 : LineWidth::columns132);
      return;
    }
    showWidthError(console);
    askAgainOnRow7(console);
  }
}

}  // namespace addrlist
