#pragma once
// The hand-over to the menu program at the end of every run: the page
// eject, the banner, the context written back and the transfer to MENU.
#include <string>

namespace addrlist {

struct Run;
class ContextDocument;
class ProgramTransfer;

// How the context goes back to the menu program.
struct MenuHandOver {
  const ContextDocument& document;
  std::string contextPath;
  ProgramTransfer& transfer;
};

// The steps of the way back: the page eject, the banner on row 13, the
// context written back and the transfer to MENU.
void performReturnToMenu(Run& run, bool ejectPage, const MenuHandOver& handOver);

// The banner: 29 full stops, "RETURNING TO MAIN-MENU", 29 full stops.
std::string returnBanner();

}  // namespace addrlist
