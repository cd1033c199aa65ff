#include "index_listing/index_listing.h"

#include "app/required_files.h"
#include "app/return_to_menu.h"
#include "app/run.h"
#include "console/output_device.h"
#include "console/run_control.h"

namespace addrlist {
namespace {

void writeTitle(Console& console) {
  console.clear();
  console.setColours(10, 0);
  console.writeLine("OPTION-#12. PRINTING SORTED-NAME INDEX-FILE ENTRIES FROM DISK");
  console.setColours(7, 0);
}

}  // namespace

void runIndexListing(Run& run) {
  if (requiredFileMissing(run, run.context.indexHeaderFileName)) reportMissingIndexHeader(run);
  writeTitle(run.console);
  checkIndexFile(run);
  if (run.context.fileMissing == 1) returnToMenu(false);
  run.console.lineEnd();
  run.console.lineEnd();
  selectOutputDevice(run);
  // The index listing follows here.
  finishListing(run);
}

}  // namespace addrlist
