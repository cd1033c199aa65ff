// Master records: any bytes, taken as a master file, are unpacked and
// listed in each of the three formats at 80 and 132 columns.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

#include "master_listing/format1.h"
#include "master_listing/format2.h"
#include "master_listing/format3.h"
#include "master_listing/master_file_reading.h"
#include "run/return_to_menu.h"
#include "run/run.h"
#include "support/memory_printer_port.h"
#include "support/memory_terminal.h"

namespace {

const std::string& masterPath() {
  static const std::string path = [] {
    std::string folder = "/tmp/addrlist-fuzz-XXXXXX";
    if (::mkdtemp(folder.data()) == nullptr) std::abort();
    return folder + "/master.dat";
  }();
  return path;
}

// Runs one listing with a fresh screen, printer and terminal, so nothing in them carries over
// between formats or widths. control must point to at least four bytes.
void list(char format, int width, const std::uint8_t* control) {
  using namespace addrlist;
  test_support::VirtualClock clock;
  test_support::MemoryTerminal terminal(clock);
  TrapSlot trap;
  test_support::MemoryPrinterPort port;
  ScreenModel screen;
  Keyboard keyboard(terminal, clock, screen);
  PrinterDevice printer(port, PrinterEncoding::Utf8, clock, trap, keyboard);
  Console console(screen, keyboard, printer, terminal, clock, std::chrono::microseconds{0});
  PosixFileStore store;
  RecordFiles files(store, trap);
  Run run(console, printer, files, trap);
  run.context.masterFileName = masterPath();
  run.context.headingText = std::string(79, '=');
  run.context.lineWidth = width == 132 ? addrlist::LineWidth::columns132 : addrlist::LineWidth::columns80;
  run.context.answerKey = "Y";
  // The first bytes of the input also choose suppressed fields.
  run.context.suppressCount = control[0] % 4;
  // The count is 0 to 3 and each field 0 to 8. Bytes 6, 10, 0 and 26 give a count of 2 and the
  // fields 1, 0 and 8; all three are set whatever the count.
  for (std::size_t p = 1; p <= 3; ++p) run.context.setSuppressedField(p, control[p] % 9);
  run.fieldLabel = defaultFieldLabels();
  printer.setLineWidth(width);
  openMasterFile(run);
  try {
    if (format == '1') listFormat1(run);
    if (format == '2') {
      run.listing.linesPerPage = width == 132 ? 50 : 25;
      // The headings are set up before the page heading is written, and both come before
      // listFormat2.
      setUpFormat2Headings(run);
      if (width == 132) {
        writeFormat2WidePageHeading(run);
      } else {
        writeFormat2PageHeading(run);
      }
      listFormat2(run);
    }
    listFormat3(run);
  } catch (const ReturnToMenu&) {
    // ReturnToMenu skips the rest of the try block, so a format 1 or 2 listing that ends with it
    // does not go on to listFormat3.
    printer.finish();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The first four bytes are read as control, so a shorter input is passed over; exactly four
  // leave an empty master file.
  if (size < 4 || size > 255 * 40) return 0;
  {
    std::ofstream out(masterPath(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data + 4), static_cast<std::streamsize>(size - 4));
  }
  for (char format : {'1', '2', '3'}) {
    for (int width : {80, 132}) list(format, width, data);
  }
  return 0;
}
