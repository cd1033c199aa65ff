/*
 * Runs one session for the context in run.context: the field labels are loaded, then one of two
 * listings takes over. Neither listing returns. The run leaves them through a thrown ReturnToMenu,
 * which runProgram catches to start the way back.
 */
#include "app/program.h"

#include "app/run_error_trap.h"
#include "data/field_labels.h"
#include "index_listing/index_listing.h"
#include "master_listing/master_listing.h"
#include "run/return_to_menu.h"
#include "run/run.h"
#include "run/run_keys.h"

namespace addrlist {
namespace {

void endWithoutContext(Run& run) {
  run.files.closeAll();
  run.console.clear();
  run.console.present();
}

[[noreturn]] void dispatch(Run& run) {
  // Any option number other than masterListing gets the index listing.
  if (run.context.optionNumber == Option::masterListing) runMasterListing(run);
  runIndexListing(run);
}

[[noreturn]] void loadLabelsAndDispatch(Run& run) {
  run.fieldLabel = loadFieldLabels(run.files, run.context.labelFileName);
  run.files.closeAll();
  dispatch(run);
}

}  // namespace

int runProgram(Run& run, const MenuHandOver& handOver) {
  if (!run.context.contextPresent) {
    endWithoutContext(run);
    return 0;
  }
  // Function key 1 leaves whatever is in progress, for good, and so does R
  // while the printer is waited for.
  watchRunKeys(run);
  run.printerRetried = 0;
  RunErrorTrap errorTrap(run);
  run.trap.install(errorTrap);
  bool ejectPage = false;
  try {
    hearingKeys(run, [&run] { loadLabelsAndDispatch(run); });
  } catch (const ReturnToMenu& leave) {
    ejectPage = leave.ejectPage;
  }
  // The trap is still installed here and printerRetried keeps its value, so a printer that used
  // its retry during the listing gets no second one.
  performReturnToMenu(run, ejectPage, handOver);
  run.trap.remove();
  return 0;
}

}  // namespace addrlist
