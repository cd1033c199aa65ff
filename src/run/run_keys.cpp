/*
 * Turns a key and the moment it came into a meaning, and ends the run on a meaning that calls for
 * it. Ending is by exception, so the interrupted part is not resumed.
 */
#include "run/run_keys.h"

#include "run/return_to_menu.h"
#include "run/run.h"

namespace addrlist {
namespace {

// The key that returns to the menu from a listing and gives the printer up
// while it is waited for.
constexpr char kReturnLetter = 'R';

}  // namespace

KeyMeaning meaningOf(Key key, KeyMoment moment) {
  // Decided before the moment's own letters, so this key ends the run even in Working, where
  // letters mean nothing.
  if (key.kind == Key::Kind::FunctionKey1) {
    return moment == KeyMoment::PrinterWait ? KeyMeaning::GiveThePrinterUp : KeyMeaning::ReturnToMenu;
  }
  const bool returnKey = key.isLetter(kReturnLetter);
  switch (moment) {
    case KeyMoment::Working:
      break;
    case KeyMoment::PrinterWait:
      if (returnKey) return KeyMeaning::GiveThePrinterUp;
      break;
    case KeyMoment::ListingRunning:
      if (key.isLetter('S')) return KeyMeaning::StopListing;
      if (returnKey) return KeyMeaning::ReturnToMenu;
      break;
    case KeyMoment::ListingStopped:
      if (key.isLetter('P')) return KeyMeaning::ResumeListing;
      if (returnKey) return KeyMeaning::ReturnToMenu;
      break;
  }
  return KeyMeaning::Nothing;
}

void endRunOnKey(Run& run, KeyMeaning meaning) {
  if (meaning == KeyMeaning::GiveThePrinterUp) {
    // Set before the throw, which nothing here follows.
    run.printerGivenUp = true;
    returnToMenu(false);
  }
  // Whatever is not GiveThePrinterUp lands here, Nothing included, so the caller must rule that
  // out.
  returnToMenu(true);
}

void watchRunKeys(Run& run) { run.console.keyboard().watch({.letterWhileThePrinterWaits = kReturnLetter}); }

void stopWatchingRunKeys(Run& run) { run.console.keyboard().stopWatching(); }

}  // namespace addrlist
