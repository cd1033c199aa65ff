#include "app/hand_over.h"

#include "app/context_document.h"
#include "app/last_page.h"
#include "platform/platform_error.h"
#include "platform/program_transfer.h"
#include "run/run.h"
#include "run/run_keys.h"

namespace addrlist {

std::string returnBanner() { return std::string(29, '.') + "RETURNING TO MAIN-MENU" + std::string(29, '.'); }

namespace {

void showBanner(Run& run) {
  run.console.clear();
  run.console.locate(13, 1, true);
  run.console.writeLine(returnBanner());
  run.console.present();
}

// The hand-over failed: the banner would promise a menu that does not
// come, above the error report.
void clearBanner(Run& run) {
  run.console.clear();
  run.console.locate(1, 1, true);
  run.console.present();
}

}  // namespace

void performReturnToMenu(Run& run, bool ejectPage, const MenuHandOver& handOver) {
  // The run is over: a further press of function key 1 has nothing left to
  // abandon.
  stopWatchingRunKeys(run);
  sendLastPage(run, ejectPage);
  showBanner(run);
  try {
    run.trap.performStep([&] {
      handOver.document.save(handOver.contextPath, run.context);
      handOver.transfer.transfer("MENU", handOver.contextPath);
    });
  } catch (const PlatformError&) {
    clearBanner(run);
    throw;
  }
}

}  // namespace addrlist
