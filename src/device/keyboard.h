#pragma once
// The keyboard: the one way keys come into the program. It takes the keys
// that the terminal hands over, keeps those typed ahead in order, and
// reports a watched key as a KeyEvent from the look or wait that noticed
// it. The console looks at it at each of its operations and waits for keys
// through it; the printer looks at it at each of its operations and while
// it waits for its printer.
#include <chrono>
#include <deque>
#include <vector>

#include "device/key.h"
#include "device/key_event.h"
#include "device/screen_model.h"
#include "device/terminal.h"
#include "platform/clock.h"

namespace addrlist {

// The keys that the keyboard reports while it watches: function key 1 at
// every look and wait, and this letter (in either case) as well while the
// printer is waited for; 0 for none.
struct KeyWatch {
  char letterWhileThePrinterWaits = 0;
};

class Keyboard {
 public:
  // shown is the screen that the terminal draws when it is polled.
  Keyboard(Terminal& terminal, Clock& clock, ScreenModel& shown);

  // From now on the watched keys are reported; the first report ends the
  // watch. Unwatched, function key 1 is ignored and the letter is a typed
  // key like any other.
  void watch(KeyWatch keys);
  void stopWatching();

  // Takes the keys that have arrived. Every operation of the console and
  // the printer calls it; the terminal is polled (and may draw the screen)
  // as its poll spacing says only, as nothing changes here but by a key
  // that a poll hands over.
  void look() {
    if (++operationsSincePoll_ < pollSpacing_.operations) return;
    operationsSincePoll_ = 0;
    pollIfDue(WaitingFor::Nothing);
  }
  // For a listing's look after every entry: takes the keys that have
  // arrived and says whether one is waiting, then takeTypedKey() takes it.
  // Nothing typed, which is nearly always the case, then costs no optional
  // key made in memory and read back.
  bool keyTyped() {
    look();
    return hasTypedKey();
  }
  // Whether a key is typed ahead, without looking for new ones.
  bool hasTypedKey() const { return !typedAhead_.empty(); }
  Key takeTypedKey();
  // Draws the screen and waits up to timeout for keys (less when one
  // comes), then takes them.
  void wait(std::chrono::milliseconds timeout);
  // For a printer port's wait, which comes back here every so often: takes
  // the keys that have arrived now, whatever the count of operations, and
  // reports function key 1 or a typed watched letter (taken from the keys
  // typed ahead) as came while the printer was waited for.
  void lookWhileThePrinterWaits();

 private:
  // Polls the terminal when the spacing's interval has passed since the
  // last poll or wait.
  void pollIfDue(WaitingFor waitingFor);
  void pollNow(WaitingFor waitingFor);
  void takeArrivedKeys();
  void reportFunctionKey1IfPressed(WaitingFor waitingFor);
  [[noreturn]] void report(Key key, WaitingFor waitingFor);

  Terminal& terminal_;
  Clock& clock_;
  ScreenModel& shown_;
  std::deque<Key> typedAhead_;
  std::vector<Key> arrived_;
  Terminal::PollSpacing pollSpacing_;
  unsigned operationsSincePoll_ = 0;
  Clock::TimePoint lastPoll_{};
  bool watching_ = false;
  KeyWatch watched_;
  bool functionKey1Pressed_ = false;
};

}  // namespace addrlist
