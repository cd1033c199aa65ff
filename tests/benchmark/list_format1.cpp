// Lists a master file in format 1 to a printer file through the program's
// own code, with a console that shows nothing and a delay step of 0: for
// timing a whole listing against copying the same file with cat.
//
// usage: list-format1 MASTER_FILE PRINTER_FILE
#include <cstdio>
#include <string>

#include "app/return_to_menu.h"
#include "app/run.h"
#include "console/printer_port.h"
#include "master_listing/format1.h"
#include "support/memory_terminal.h"
#include "support/virtual_clock.h"

int main(int argc, char** argv) {
  using namespace addrlist;
  if (argc != 3) {
    std::fprintf(stderr, "usage: list-format1 MASTER_FILE PRINTER_FILE\n");
    return 2;
  }
  testing::VirtualClock clock;
  testing::MemoryTerminal terminal(clock);
  TrapSlot trap;
  Console console(terminal, clock, std::chrono::microseconds{0});
  FilePrinterPort port(argv[2]);
  SystemClock printerClock;
  PrinterDevice printer(port, PrinterEncoding::Utf8, printerClock, trap);
  PosixFileStore store;
  RecordFiles files(store, trap);
  Run run(console, printer, files, trap);
  run.context.masterFileName = argv[1];
  run.context.headingText = std::string(79, '=');
  run.context.lineWidth = 80;
  run.context.answerKey = "N";
  run.fieldLabel = defaultFieldLabels();
  run.output = &printer;
  printer.setLineWidth(80);
  openMasterFile(run);
  try {
    listFormat1(run);
  } catch (const ReturnToMenu&) {
    printer.finish();
  }
  std::printf("%.0f entries\n", run.context.masterEntryCount);
  return 0;
}
