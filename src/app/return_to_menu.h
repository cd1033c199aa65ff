#pragma once
// The single way out of a run. returnToMenu never returns: it unwinds to
// the top of the program, which then ejects the page when asked to, shows
// the banner and hands control to the menu program.
#include <string>

namespace addrlist {

struct Run;
class ContextDocument;
class ProgramTransfer;

// What unwinds to the top of the program. Deliberately not a
// std::exception, so that nothing on the way mistakes it for an error.
struct ReturnToMenu {
  bool ejectPage;
};

[[noreturn]] inline void returnToMenu(bool ejectPage) { throw ReturnToMenu{ejectPage}; }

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
