#pragma once
// The console service: the screen model, the keyboard with its typed-ahead
// keys and the function-key-1 trap, waits, line input, beep and date.
#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "device/key.h"
#include "device/number_text.h"
#include "device/screen_model.h"
#include "device/terminal.h"
#include "platform/clock.h"

namespace addrlist {

class Console : public ScreenModel {
 public:
  Console(Terminal& terminal, Clock& clock, std::chrono::microseconds delayStep);

  // Key trap: from arming on, a press of function key 1 is noticed at the
  // next console or printer operation (and during every wait), the trap is
  // switched off and the handler runs. The handler is expected to leave the
  // activity in progress by throwing.
  void armKeyTrap(std::function<void()> handler);
  void disarmKeyTrap();
  // Takes the keys that have arrived and runs the key trap's handler when
  // function key 1 was pressed. Every operation calls it; the terminal is
  // polled (and may draw the screen) as its poll spacing says only, as
  // nothing changes here but by a key that a poll hands over.
  void serviceInput() {
    if (++operationsSincePoll_ < pollSpacing_.operations) return;
    operationsSincePoll_ = 0;
    pollIfDue();
  }

  // Takes the keys that have arrived now, whatever the count of operations:
  // for a wait outside the console (the printer's), which comes back here
  // every so often. Runs the key trap's handler as serviceInput does.
  void serviceInputNow() { lookAtInput(); }
  // Takes the first key typed ahead that is the letter (either case);
  // false when none is.
  bool takeTypedLetter(char letter);

  // Runs before every wait, so that buffered printer output is on the paper
  // while the user is waited for.
  void setBeforeWait(std::function<void()> hook) { beforeWait_ = std::move(hook); }

  // The next typed key, or nothing when none is waiting; never waits.
  std::optional<Key> pollKey();
  // The same in two halves, for a listing's look after every entry: takes
  // the keys that have arrived and says whether one is waiting, then
  // takeTypedKey() takes it. Nothing typed, which is nearly always the
  // case, then costs no optional key made in memory and read back.
  bool keyTyped() {
    serviceInput();
    return !typedAhead_.empty();
  }
  Key takeTypedKey();
  // Waits for one key; nothing is shown.
  Key waitKey();
  // Waits up to timeout for one key.
  std::optional<Key> waitKeyFor(std::chrono::milliseconds timeout);
  // Writes the prompt, reads one line typed with echo and Backspace, ended
  // by Enter; the cursor is then at the start of the next row.
  std::string inputLine(std::string_view prompt);
  // Line input of a number, read exactly: an empty line is 0; a line that
  // is not a number is refused with a beep, its characters are wiped and
  // the line is read again.
  DecimalNumber inputNumber(std::string_view prompt);
  // A pause of steps delay steps; nothing is shown or read, typed keys stay
  // queued. A pause of no length is no wait: the before-wait hook does not
  // run.
  void pause(long steps);
  void beep();
  // Today's date as MM-DD-YYYY.
  std::string todayText();
  // Draws the screen now.
  void present();

 protected:
  void beforeOperation() override { serviceInput(); }

 private:
  // Polls the terminal when the spacing's interval has passed since the
  // last poll or wait.
  void pollIfDue();
  void lookAtInput();
  void runKeyTrapIfPressed();
  void takeKeys(std::vector<Key>& arrived);
  // Reads typed characters with echo until Enter; the cursor stays at the
  // end of the echo.
  std::string readTypedLine();
  void wipeTypedLine(int row, int column, std::size_t length);
  void waitForInput(std::chrono::milliseconds timeout);
  void prepareToWait();

  Terminal& terminal_;
  Clock& clock_;
  std::chrono::microseconds delayStep_;
  std::deque<Key> typedAhead_;
  std::vector<Key> arrived_;
  Terminal::PollSpacing pollSpacing_;
  unsigned operationsSincePoll_ = 0;
  Clock::TimePoint lastPoll_{};
  std::function<void()> keyTrapHandler_;
  bool keyTrapArmed_ = false;
  bool functionKey1Pressed_ = false;
  std::function<void()> beforeWait_;
  std::optional<CalendarDate> today_;  // the day todayText_ was made for
  std::string todayText_;
};

}  // namespace addrlist
