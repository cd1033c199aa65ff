/*
 * Gathers keys from the terminal in arrived_, sorts them into typedAhead_ or the function key 1
 * flag, and throws a KeyEvent for a watched key. Sorting comes before reporting, so keys that
 * arrived along with the reported one are still there for takeTypedKey().
 */
#include "device/keyboard.h"

#include <algorithm>

namespace addrlist {

Keyboard::Keyboard(Terminal& terminal, Clock& clock, ScreenModel& shown)
    : terminal_(terminal), clock_(clock), shown_(shown), pollSpacing_(terminal.pollSpacing()) {
  pollSpacing_.operations = std::max(pollSpacing_.operations, 1u);
}

void Keyboard::watch(KeyWatch keys) {
  watched_ = keys;
  watching_ = true;
  functionKey1Pressed_ = false;
}

void Keyboard::stopWatching() {
  watching_ = false;
  functionKey1Pressed_ = false;
}

void Keyboard::report(Key key, WaitingFor waitingFor) {
  // The watch ends before the throw, so whoever catches the event can use the keyboard without a
  // second report until watch() is called again.
  stopWatching();
  throw KeyEvent{key, waitingFor};
}

void Keyboard::takeArrivedKeys() {
  for (const Key& key : arrived_) {
    if (key.kind == Key::Kind::FunctionKey1) {
      // Watched, the key is noticed whenever it comes, ahead of keys typed
      // before it; unwatched, it is ignored.
      if (watching_) functionKey1Pressed_ = true;
    } else {
      typedAhead_.push_back(key);
    }
  }
  arrived_.clear();
}

void Keyboard::reportFunctionKey1IfPressed(WaitingFor waitingFor) {
  if (watching_ && functionKey1Pressed_) report(Key::functionKey1(), waitingFor);
}

void Keyboard::pollIfDue(WaitingFor waitingFor) {
  if (pollSpacing_.interval.count() > 0) {
    const Clock::TimePoint now = clock_.now();
    if (now - lastPoll_ < pollSpacing_.interval) return;
    // Noted before the poll, which may leave by a throw.
    lastPoll_ = now;
  }
  pollNow(waitingFor);
}

void Keyboard::pollNow(WaitingFor waitingFor) {
  terminal_.poll(shown_, arrived_);
  if (!arrived_.empty()) takeArrivedKeys();
  reportFunctionKey1IfPressed(waitingFor);
}

void Keyboard::wait(std::chrono::milliseconds timeout) {
  terminal_.wait(shown_, timeout, arrived_);
  // The wait has just taken keys, so a positive interval starts afresh and the poll below is
  // normally not due; with an interval of 0 it runs every time.
  if (pollSpacing_.interval.count() > 0) lastPoll_ = clock_.now();
  takeArrivedKeys();
  reportFunctionKey1IfPressed(WaitingFor::TheUser);
  pollIfDue(WaitingFor::TheUser);
}

// Needs hasTypedKey() to be true, as front() on an empty deque is undefined.
Key Keyboard::takeTypedKey() {
  Key key = typedAhead_.front();
  typedAhead_.pop_front();
  return key;
}

void Keyboard::lookWhileThePrinterWaits() {
  pollNow(WaitingFor::ThePrinter);
  const char letter = watched_.letterWhileThePrinterWaits;
  if (!watching_ || letter == 0) return;
  // The letter may stand behind other keys: with S watched and a, s, b typed, s is reported while
  // a and b stay in order.
  const auto typed = std::find_if(typedAhead_.begin(), typedAhead_.end(), [letter](const Key& key) { return key.isLetter(letter); });
  if (typed == typedAhead_.end()) return;
  const Key key = *typed;
  typedAhead_.erase(typed);
  report(key, WaitingFor::ThePrinter);
}

}  // namespace addrlist
