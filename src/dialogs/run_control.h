#pragma once
// The run-control keys of a listing: S stops it, P resumes it, R returns
// to the menu. Their notices always go to the screen.
#include <functional>

#include "run/run.h"

namespace addrlist {

void showStartingScreen(Run& run);
void showStoppedScreen(Run& run);
// Two empty lines and "PRESS  ANY  KEY TO RETURN TO THE MAIN-MENU.".
void showReturnPrompt(Run& run);

// What pollRunControl does with a key that was typed.
void handleRunControlKey(Run& run, const std::function<void()>& resumeStep);

// How long a screen listing waits after each entry: 100 delay steps, so
// that at the usual step of 500 microseconds about 20 lines go by a second
// and S can stop the listing where the user sees it. A printed listing
// does not wait.
inline constexpr long kScreenEntryPauseSteps = 100;

// Called after each entry that a listing writes. On the screen, first the
// pause above (keys typed meanwhile wait for the look that follows; the
// return-to-menu key ends it at once). Takes one key: S stops the listing
// until P (starting screen, then resumeStep) or R; R returns to the menu
// with a page eject; any other key, or none, is dropped (the keys'
// meanings: run/run_keys.h). Inline, as nothing typed is the case at
// nearly every entry.
inline void pollRunControl(Run& run, const std::function<void()>& resumeStep) {
  if (!run.toPrinter()) run.console.pause(kScreenEntryPauseSteps);
  if (run.console.keyTyped()) {
    handleRunControlKey(run, resumeStep);
  } else {
    run.keyIn.clear();
  }
}

// The end of a complete listing: on the printer, back to the menu with a
// page eject; on the screen, the return prompt and one key first.
[[noreturn]] void finishListing(Run& run);

}  // namespace addrlist
