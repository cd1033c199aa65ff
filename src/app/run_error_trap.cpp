#include "app/run_error_trap.h"

#include "dialogs/required_files.h"
#include "run/return_to_menu.h"
#include "run/run.h"

namespace addrlist {
namespace {

// The one chance a printer gets: the user is asked to switch it on, and
// after about five seconds the failed step is performed again.
void showPrinterWarning(Run& run) {
  Console& console = run.console;
  console.clear();
  console.locate(12, 16, true);
  console.setColours(blinking(Colour::brightWhite), Colour::black);
  console.writeLine("TURN ON PRINTER. YOU HAVE APPROXIMATELY 5 SECONDS.");
  console.setColours(Colour::white, Colour::black);
  console.pause(10000);
  console.clear();
  console.locate(12, 35, true);
  console.setColours(Colour::black, Colour::white);
  console.writeLine(" THANK YOU. ");
  console.setColours(Colour::white, Colour::black);
  // The retry follows at once and may take a while (a printer slow to
  // answer): the user sees the thanks now, not at the next wait.
  console.present();
}

}  // namespace

void RunErrorTrap::handle(const PlatformError& error) {
  const int code = error.code();
  // The screens say only that the printer failed; the log says why.
  if (isPrinterFault(code)) run_.record("printer fault " + std::to_string(code) + ": " + error.what());
  if (isPrinterFault(code) && run_.printerRetried == 1) {
    // A second printer fault in the run: nothing more goes to the printer.
    run_.printer.abandon();
    returnToMenu(false);
  }
  if (code == errorCode::diskNotReady) {
    reportMissingMasterFile(run_);
    returnToMenu(false);
  }
  if (isPrinterFault(code)) {
    showPrinterWarning(run_);
    run_.printerRetried = 1;
    return;  // the failed step is performed again
  }
  // Any other error: the trap removes itself and the error goes on to the
  // program's error report, which ends the program.
  run_.trap.remove();
  throw error;
}

}  // namespace addrlist
