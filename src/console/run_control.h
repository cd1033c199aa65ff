#pragma once
// The run-control keys of a listing: S stops it, P resumes it, R returns
// to the menu. Their notices always go to the screen.
#include <functional>

namespace addrlist {

struct Run;

void showStartingScreen(Run& run);
void showStoppedScreen(Run& run);
// Two empty lines and "PRESS  ANY  KEY TO RETURN TO THE MAIN-MENU.".
void showReturnPrompt(Run& run);

// Called after each entry that a listing writes. Takes one key: S stops
// the listing until P (starting screen, then resumeStep) or R; R returns to
// the menu with a page eject; any other key, or none, is dropped.
void pollRunControl(Run& run, const std::function<void()>& resumeStep);

// The end of a complete listing: on the printer, back to the menu with a
// page eject; on the screen, the return prompt and one key first.
[[noreturn]] void finishListing(Run& run);

}  // namespace addrlist
