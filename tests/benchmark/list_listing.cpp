// Lists a master file in format 1, 2 or 3 to a printer file at 80 columns
// through the program's own code, with the printer, the console and the
// keyboard wired as in the program, the program's own clocks, a console that shows nothing
// and a delay step of 0: for timing a whole listing against copying the
// same file with cat.
//
// usage: list-listing FORMAT MASTER_FILE PRINTER_FILE [WIDTH]
//
// WIDTH is the printer's line width, 80 (the default) or 132.
#include <cstdio>
#include <string>

#include "device/console.h"
#include "device/keyboard.h"
#include "device/printer_device.h"
#include "device/screen_model.h"
#include "master_listing/master_listing.h"
#include "master_listing/master_file_reading.h"
#include "platform/printer_port.h"
#include "run/return_to_menu.h"
#include "run/run.h"
#include "silent_terminal.h"

int main(int argc, char** argv) {
  using namespace addrlist;
  const std::string format = argc == 4 || argc == 5 ? argv[1] : "";
  const std::string width = argc == 5 ? argv[4] : "80";
  if ((format != "1" && format != "2" && format != "3") || (width != "80" && width != "132")) {
    std::fprintf(stderr, "usage: list-listing 1|2|3 MASTER_FILE PRINTER_FILE [80|132]\n");
    return 2;
  }
  SilentTerminal terminal;
  TrapSlot trap;
  SystemClock clock;
  FilePrinterPort port(argv[3]);
  ScreenModel screen;
  Keyboard keyboard(terminal, clock, screen);
  PrinterDevice printer(port, PrinterEncoding::Utf8, clock, trap, keyboard);
  Console console(screen, keyboard, printer, terminal, clock, std::chrono::microseconds{0});
  PosixFileStore store;
  RecordFiles files(store, trap);
  Run run(console, printer, files, trap);
  run.context.masterFileName = argv[2];
  run.context.headingText = std::string(79, '=');
  run.context.lineWidth = width == "132" ? LineWidth::columns132 : LineWidth::columns80;
  run.context.answerKey = "N";
  run.fieldLabel = defaultFieldLabels();
  printer.setLineWidth(width == "132" ? 132 : 80);
  openMasterFile(run);
  try {
    startFormat(run, format[0]);
  } catch (const ReturnToMenu&) {
    printer.finish();
  }
  return 0;
}
