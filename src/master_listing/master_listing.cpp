#include "master_listing/master_listing.h"

#include "app/required_files.h"
#include "app/return_to_menu.h"
#include "app/run.h"
#include "console/output_device.h"
#include "console/run_control.h"
#include "console/starting_entry.h"
#include "data/master_file.h"
#include "master_listing/destination_notice.h"
#include "master_listing/format1.h"
#include "master_listing/format_choice.h"
#include "master_listing/suppression_dialog.h"

namespace addrlist {
namespace {

void writeTitle(Console& console) {
  console.clear();
  console.setColours(14, 0);
  console.writeLine("OPTION-#11. PRINTING ABBREVIATED FORMAT / MASTER-FILE ENTRIES.");
  console.setColours(7, 0);
}

[[noreturn]] void startFormat(Run& run, char formatChoice) {
  switch (formatChoice) {
    case '1':
      run.listing.linesPerPage = 50;
      listFormat1(run);
    default:
      // Formats 2 and 3 are not built yet.
      finishListing(run);
  }
}

}  // namespace

void runMasterListing(Run& run) {
  Console& console = run.console;
  writeTitle(console);
  checkMasterFile(run);
  if (run.context.fileMissing == 1) returnToMenu(false);
  console.lineEnd();
  console.lineEnd();
  selectOutputDevice(run);
  console.clear();
  openMasterFile(run);
  const char formatChoice = chooseFormat(run);
  console.clear();
  chooseSuppressedFields(run, formatChoice);
  askStartingEntry(run);
  run.listing.recordNumber = static_cast<std::int64_t>(run.context.startEntry) + 1;
  console.clear();
  showStartingScreen(run);
  showDestinationNotice(run);
  run.listing.nonEntryCount = 0;
  run.listing.pageNumber = 1;
  run.listing.lineCount = 0;
  startFormat(run, formatChoice);
}

}  // namespace addrlist
