#include "app/last_page.h"

#include "device/shared_operations.h"
#include "run/return_to_menu.h"
#include "run/run.h"
#include "run/run_keys.h"

namespace addrlist {

void sendLastPage(Run& run, bool ejectPage) {
  if (run.printerGivenUp) {
    run.printer.abandon();
    return;
  }
  try {
    // From here on the program waits only for the printer: the keys that
    // end the run give up what it has not yet taken, the page eject
    // included.
    watchRunKeys(run);
    hearingKeys(run, [&] {
      if (ejectPage && run.toPrinter()) ejectPrinterPage(run.printer, run.console);
      run.printer.finish();
    });
  } catch (const ReturnToMenu&) {
    // A second printer fault, or a key that ends the run: the page stays
    // where it is and nothing more goes to the printer.
    run.printer.abandon();
  }
  stopWatchingRunKeys(run);
}

}  // namespace addrlist
