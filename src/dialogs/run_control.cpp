/*
 * Carries out the keys that stop, resume or leave a listing, and writes the screens that go with
 * them. A key typed while the listing runs is dropped, ends the run, or shows the stopped screen
 * and enters a wait loop. That loop lasts until a resume key hands control back to the listing or
 * a return key ends the run. Each key taken is also left as text in keyIn.
 */
#include "dialogs/run_control.h"

#include <chrono>
#include <optional>

#include "dialogs/prompts.h"
#include "run/return_to_menu.h"
#include "run/run.h"
#include "run/run_keys.h"

namespace addrlist {
namespace {

// The stopped listing waits on the keyboard in slices of this length, so
// that it takes no processor time while nobody types.
constexpr std::chrono::milliseconds kStoppedWait{250};

void emptyLines(Console& console, int count) {
  for (int i = 0; i < count; ++i) console.lineEnd();
}

void waitWhileStopped(Run& run, const std::function<void()>& resumeStep) {
  for (;;) {
    const std::optional<Key> key = run.console.waitKeyFor(kStoppedWait);
    run.keyIn = key ? keyText(*key) : std::string();
    // The slice ran out without a key: keyIn is now empty text, and the next slice begins.
    if (!key) continue;
    const KeyMeaning meaning = meaningOf(*key, KeyMoment::ListingStopped);
    if (meaning == KeyMeaning::ResumeListing) {
      showStartingScreen(run);
      // Comes after the starting screen, so that what it writes stands below it. An empty function
      // is passed over, since calling one would throw.
      if (resumeStep) resumeStep();
      return;
    }
    if (meaning == KeyMeaning::ReturnToMenu) endRunOnKey(run, meaning);
  }
}

}  // namespace

void showStartingScreen(Run& run) {
  Console& console = run.console;
  emptyLines(console, 2);
  console.setColours(Colour::green, Colour::black);
  console.writeLine("STARTING THE `PRINT'-OPERATION.");
  console.writeLine(std::string(31, '-'));
  console.setColours(Colour::white, Colour::black);
  console.writeLine("PRESS `S' TO STOP PRINTING.");
  console.lineEnd();
  console.writeLine("PRESS `R' TO RETURN TO THE MAIN-MENU.");
  emptyLines(console, 3);
}

void showStoppedScreen(Run& run) {
  Console& console = run.console;
  emptyLines(console, 2);
  console.writeLine("PRINTING STOPPED.");
  console.writeLine(std::string(17, '-'));
  console.writeLine("PRESS `P' TO RESUME PRINTING.");
  console.lineEnd();
  console.writeLine("PRESS `R' TO RETURN TO THE MAIN-MENU.");
  emptyLines(console, 2);
}

void showReturnPrompt(Run& run) {
  Console& console = run.console;
  emptyLines(console, 2);
  writePressAnyKey(console, " KEY TO RETURN TO THE MAIN-MENU.");
}

void handleRunControlKey(Run& run, const std::function<void()>& resumeStep) {
  const Key key = run.console.takeTypedKey();
  run.keyIn = keyText(key);
  const KeyMeaning meaning = meaningOf(key, KeyMoment::ListingRunning);
  if (meaning == KeyMeaning::StopListing) {
    showStoppedScreen(run);
    waitWhileStopped(run, resumeStep);
  } else if (meaning == KeyMeaning::ReturnToMenu) {
    endRunOnKey(run, meaning);
  }
}

void finishListing(Run& run) {
  // For the printer this call does not return, so the prompt and the wait below serve screen
  // listings only.
  if (run.toPrinter()) returnToMenu(true);
  showReturnPrompt(run);
  run.keyIn = keyText(run.console.waitKey());
  returnToMenu(false);
}

}  // namespace addrlist
