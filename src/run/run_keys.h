#pragma once
// What the keys mean, wherever the run stands: the one place that says
// which key stops a listing, resumes it or ends the run, and how the run
// then ends.
//
// The devices only report what came. While the run watches its keys, the
// keyboard reports function key 1 at any operation or wait of the console
// or the printer, and R as well while the printer is waited for, by a
// KeyEvent that unwinds to hearingKeys; a listing looks at one typed key
// after each entry (dialogs/run_control.h) and asks meaningOf.
#include "device/key.h"
#include "device/key_event.h"

namespace addrlist {

struct Run;

// Where the run stands when a key comes.
enum class KeyMoment {
  Working,         // any operation or wait of a dialog, a listing, a pause
  PrinterWait,     // the printer takes nothing, or a print command has not ended
  ListingRunning,  // the look after each entry of a listing
  ListingStopped,  // a stopped listing, waiting for its key
};

// What a key does there.
enum class KeyMeaning {
  Nothing,  // the key is dropped
  StopListing,
  ResumeListing,
  ReturnToMenu,      // with a page eject when the output goes to the printer
  GiveThePrinterUp,  // back to the menu, and nothing more to the printer
};

// Function key 1 returns to the menu from anywhere, except that while the
// printer is waited for it gives the printer up, and so does R; in a
// listing S stops, P resumes a stopped listing and R returns to the menu.
// Every other key means nothing.
KeyMeaning meaningOf(Key key, KeyMoment moment);

// How the run ends on a key that ends it (ReturnToMenu or
// GiveThePrinterUp): by ReturnToMenu, with a page eject, or for a printer
// given up without one (a printer that takes nothing cannot take a page
// eject either) and with printerGivenUp set.
[[noreturn]] void endRunOnKey(Run& run, KeyMeaning meaning);

// From start-up until the last page is out the keyboard watches the keys
// that end the run.
void watchRunKeys(Run& run);
void stopWatchingRunKeys(Run& run);

// The moment of a key that the keyboard reported.
inline KeyMoment momentOf(const KeyEvent& event) {
  return event.waitingFor == WaitingFor::ThePrinter ? KeyMoment::PrinterWait : KeyMoment::Working;
}

// Runs part of the run; a key that the keyboard reports in it ends the run
// as the key means at the moment it came.
template <class Part>
void hearingKeys(Run& run, Part&& part) {
  try {
    part();
  } catch (const KeyEvent& event) {
    endRunOnKey(run, meaningOf(event.key, momentOf(event)));
  }
}

}  // namespace addrlist
