#include "app/program.h"

#include "app/run_error_trap.h"
#include "data/field_labels.h"
#include "index_listing/index_listing.h"
#include "master_listing/master_listing.h"
#include "run/return_to_menu.h"
#include "run/run.h"

namespace addrlist {
namespace {

void endWithoutContext(Run& run) {
  run.files.closeAll();
  run.console.clear();
  run.console.present();
}

[[noreturn]] void dispatch(Run& run) {
  if (run.context.optionNumber == Option::masterListing) runMasterListing(run);
  runIndexListing(run);
}

[[noreturn]] void loadLabelsAndDispatch(Run& run) {
  run.fieldLabel = loadFieldLabels(run.files, run.context.labelFileName);
  run.files.closeAll();
  dispatch(run);
}

// While the printer takes nothing (or a print command has not ended), the
// keyboard stays live: function key 1 and R give the printer up and end the
// run. A printer that takes nothing cannot take a page eject either, so
// the run returns without one.
void keepKeysLiveWhileThePrinterWaits(Run& run) {
  run.printer.setWaitHook([&run] {
    try {
      run.console.serviceInputNow();
      if (run.console.takeTypedLetter('R')) returnToMenu(false);
    } catch (const ReturnToMenu&) {
      run.printerGivenUp = true;
      returnToMenu(false);
    }
  });
}

}  // namespace

int runProgram(Run& run, const MenuHandOver& handOver) {
  if (!run.context.contextPresent) {
    endWithoutContext(run);
    return 0;
  }
  // Function key 1 leaves whatever is in progress, for good.
  run.console.armKeyTrap([] { returnToMenu(true); });
  run.printerRetried = 0;
  keepKeysLiveWhileThePrinterWaits(run);
  RunErrorTrap errorTrap(run);
  run.trap.install(errorTrap);
  bool ejectPage = false;
  try {
    loadLabelsAndDispatch(run);
  } catch (const ReturnToMenu& leave) {
    ejectPage = leave.ejectPage;
  }
  performReturnToMenu(run, ejectPage, handOver);
  run.trap.remove();
  return 0;
}

}  // namespace addrlist
