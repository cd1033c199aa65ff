#pragma once
// The single way out of a run. returnToMenu never returns: it unwinds to
// the top of the program, which then ejects the page when asked to, shows
// the banner and hands control to the menu program.

namespace addrlist {

// What unwinds to the top of the program. Deliberately not a
// std::exception, so that nothing on the way mistakes it for an error.
struct ReturnToMenu {
  bool ejectPage;
};

[[noreturn]] inline void returnToMenu(bool ejectPage) { throw ReturnToMenu{ejectPage}; }

}  // namespace addrlist
