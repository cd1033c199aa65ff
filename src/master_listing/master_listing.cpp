#include "master_listing/master_listing.h"

#include <string>

#include "data/master_file.h"
#include "dialogs/destination_notice.h"
#include "dialogs/output_device.h"
#include "dialogs/required_files.h"
#include "dialogs/run_control.h"
#include "dialogs/starting_entry.h"
#include "master_listing/format1.h"
#include "master_listing/format2.h"
#include "master_listing/format3.h"
#include "master_listing/format_choice.h"
#include "master_listing/master_file_reading.h"
#include "master_listing/suppression_dialog.h"
#include "run/return_to_menu.h"
#include "run/run.h"

namespace addrlist {
namespace {

void writeTitle(Console& console) {
  console.clear();
  console.setColours(Colour::yellow, Colour::black);
  console.writeLine("OPTION-#11. PRINTING ABBREVIATED FORMAT / MASTER-FILE ENTRIES.");
  console.setColours(Colour::white, Colour::black);
}

[[noreturn]] void startFormat2(Run& run) {
  const bool wide = run.context.lineWidth == LineWidth::columns132;
  run.listing.linesPerPage = wide ? 50 : 25;
  setUpFormat2Headings(run);
  if (wide) {
    writeFormat2WidePageHeading(run);
  } else {
    if (!run.toPrinter()) run.console.clear();
    writeFormat2PageHeading(run);
  }
  listFormat2(run);
}

}  // namespace

void startFormat(Run& run, char formatChoice) {
  switch (formatChoice) {
    case '1':
      run.listing.linesPerPage = 50;
      listFormat1(run);
    case '2':
      startFormat2(run);
    default:
      listFormat3(run);
  }
}

void runMasterListing(Run& run) {
  Console& console = run.console;
  writeTitle(console);
  checkMasterFile(run);
  if (run.context.fileMissing) returnToMenu(false);
  console.lineEnd();
  console.lineEnd();
  selectOutputDevice(run);
  run.printer.setJobTitle("addrlist option 11");
  console.clear();
  openMasterFile(run);
  const char formatChoice = chooseFormat(run);
  // The printer is opened above, but a print command starts with the first
  // output, by when its job's title can say which format it prints.
  run.printer.setJobTitle(std::string("addrlist option 11 format ") + formatChoice);
  console.clear();
  chooseSuppressedFields(run, formatChoice);
  askStartingEntry(run);
  run.listing.recordNumber = run.context.startEntry + 1;
  console.clear();
  showStartingScreen(run);
  showDestinationNotice(run);
  run.listing.nonEntryCount = 0;
  run.listing.pageNumber = 1;
  run.listing.lineCount = 0;
  startFormat(run, formatChoice);
}

}  // namespace addrlist
