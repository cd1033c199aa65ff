#include "master_listing/master_listing.h"

#include "app/required_files.h"
#include "app/return_to_menu.h"
#include "app/run.h"
#include "console/output_device.h"
#include "console/run_control.h"

namespace addrlist {
namespace {

void writeTitle(Console& console) {
  console.clear();
  console.setColours(14, 0);
  console.writeLine("OPTION-#11. PRINTING ABBREVIATED FORMAT / MASTER-FILE ENTRIES.");
  console.setColours(7, 0);
}

}  // namespace

void runMasterListing(Run& run) {
  writeTitle(run.console);
  checkMasterFile(run);
  if (run.context.fileMissing == 1) returnToMenu(false);
  run.console.lineEnd();
  run.console.lineEnd();
  selectOutputDevice(run);
  // The format dialogs and listings follow here.
  finishListing(run);
}

}  // namespace addrlist
