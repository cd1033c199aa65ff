#pragma once
// The end of the printer at the end of every run: the page eject when the
// run asks for one, then what the printer holds sent and the printer
// closed (a print command waited for).

namespace addrlist {

struct Run;

// With ejectPage and the output on the printer, the page eject first. A
// printer that the user gave up, or gives up meanwhile (function key 1, or
// R while the printer is waited for), and one that fails a second time is
// abandoned: nothing more reaches it.
void sendLastPage(Run& run, bool ejectPage);

}  // namespace addrlist
