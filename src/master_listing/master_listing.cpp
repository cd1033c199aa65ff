#include "master_listing/master_listing.h"

#include "app/return_to_menu.h"
#include "app/run.h"

namespace addrlist {

void runMasterListing(Run& run) {
  // The listing itself is not built yet: the option clears the screen and
  // goes back to the menu.
  run.console.clear();
  returnToMenu(false);
}

}  // namespace addrlist
