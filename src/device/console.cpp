#include "device/console.h"

#include <algorithm>
#include <cstdio>

#include "device/number_text.h"

namespace addrlist {
namespace {

constexpr std::size_t kLongestTypedLine = 255;
// The longest single wait on the terminal. A key (function key 1 included)
// ends a wait at once, so this only bounds how long the program sleeps
// without looking at its clock.
constexpr std::chrono::milliseconds kWaitSlice{1000};

}  // namespace

Console::Console(Terminal& terminal, Clock& clock, std::chrono::microseconds delayStep)
    : terminal_(terminal), clock_(clock), delayStep_(delayStep), pollSpacing_(terminal.pollSpacing()) {
  pollSpacing_.operations = std::max(pollSpacing_.operations, 1u);
}

void Console::armKeyTrap(std::function<void()> handler) {
  keyTrapHandler_ = std::move(handler);
  keyTrapArmed_ = true;
  functionKey1Pressed_ = false;
}

void Console::disarmKeyTrap() {
  keyTrapArmed_ = false;
  functionKey1Pressed_ = false;
}

void Console::takeKeys(std::vector<Key>& arrived) {
  for (const Key& key : arrived) {
    if (key.kind == Key::Kind::FunctionKey1) {
      // The trap records the key whenever it comes, ahead of keys typed
      // before it; unarmed, the key is ignored.
      if (keyTrapArmed_) functionKey1Pressed_ = true;
    } else {
      typedAhead_.push_back(key);
    }
  }
  arrived.clear();
}

void Console::pollIfDue() {
  if (pollSpacing_.interval.count() > 0) {
    const Clock::TimePoint now = clock_.now();
    if (now - lastPoll_ < pollSpacing_.interval) return;
    lastPoll_ = now;
  }
  lookAtInput();
}

void Console::lookAtInput() {
  terminal_.poll(*this, arrived_);
  if (!arrived_.empty()) takeKeys(arrived_);
  runKeyTrapIfPressed();
}

void Console::runKeyTrapIfPressed() {
  if (keyTrapArmed_ && functionKey1Pressed_) {
    auto handler = keyTrapHandler_;
    disarmKeyTrap();
    if (handler) handler();
  }
}

void Console::prepareToWait() {
  serviceInput();
  if (beforeWait_) beforeWait_();
}

void Console::waitForInput(std::chrono::milliseconds timeout) {
  terminal_.wait(*this, timeout, arrived_);
  if (pollSpacing_.interval.count() > 0) lastPoll_ = clock_.now();
  takeKeys(arrived_);
  runKeyTrapIfPressed();
  pollIfDue();
}

std::optional<Key> Console::pollKey() {
  if (!keyTyped()) return std::nullopt;
  return takeTypedKey();
}

Key Console::takeTypedKey() {
  Key key = typedAhead_.front();
  typedAhead_.pop_front();
  return key;
}

bool Console::takeTypedLetter(char letter) {
  const auto found = std::find_if(typedAhead_.begin(), typedAhead_.end(), [letter](const Key& key) { return key.isLetter(letter); });
  if (found == typedAhead_.end()) return false;
  typedAhead_.erase(found);
  return true;
}

Key Console::waitKey() {
  prepareToWait();
  while (typedAhead_.empty()) waitForInput(kWaitSlice);
  return takeTypedKey();
}

std::optional<Key> Console::waitKeyFor(std::chrono::milliseconds timeout) {
  prepareToWait();
  const auto deadline = clock_.now() + timeout;
  while (typedAhead_.empty()) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - clock_.now());
    if (left.count() <= 0) return std::nullopt;
    waitForInput(std::min(left, kWaitSlice));
  }
  return takeTypedKey();
}

std::string Console::readTypedLine() {
  std::string line;
  for (;;) {
    const Key key = waitKey();
    if (key.kind != Key::Kind::Byte) continue;
    if (key.byte == kEnter) return line;
    if (key.byte == kBackspace) {
      if (line.empty()) continue;
      line.pop_back();
      // Step back over the echoed character, on the row above when the
      // echo had wrapped, and blank it.
      if (column() > 1) {
        locate(row(), column() - 1, cursorVisible());
      } else if (row() > 1) {
        locate(row() - 1, width(), cursorVisible());
      }
      const int r = row();
      const int c = column();
      writeBlanks(1);
      locate(r, c, cursorVisible());
      continue;
    }
    if (key.byte < 32 || line.size() >= kLongestTypedLine) continue;
    line.push_back(static_cast<char>(key.byte));
    write(std::string_view(&line.back(), 1));
  }
}

std::string Console::inputLine(std::string_view prompt) {
  write(prompt);
  std::string line = readTypedLine();
  lineEnd();
  return line;
}

void Console::wipeTypedLine(int startRow, int startColumn, std::size_t length) {
  locate(startRow, startColumn, cursorVisible());
  writeBlanks(static_cast<int>(length));
  locate(startRow, startColumn, cursorVisible());
}

DecimalNumber Console::inputNumber(std::string_view prompt) {
  write(prompt);
  const int startRow = row();
  const int startColumn = column();
  for (;;) {
    const std::string line = readTypedLine();
    if (const auto number = numberOfLine(line)) {
      lineEnd();
      return *number;
    }
    beep();
    wipeTypedLine(startRow, startColumn, line.size());
  }
}

void Console::pause(long steps) {
  const auto length = delayStep_ * std::max(steps, 0L);
  // A pause of no length (a delay step of 0) waits for nobody: it takes the
  // keys that have come, but sends nothing ahead of a wait. Otherwise a fast
  // listing would send the printer its output a page at a time.
  if (length.count() == 0) {
    serviceInput();
    return;
  }
  prepareToWait();
  const auto deadline = clock_.now() + length;
  for (;;) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - clock_.now());
    if (left.count() <= 0) break;
    waitForInput(std::min(left, kWaitSlice));
  }
}

void Console::beep() {
  serviceInput();
  terminal_.beep();
}

std::string Console::todayText() {
  serviceInput();
  // Every page heading asks; the text is made again only when the day has
  // changed.
  const CalendarDate date = clock_.today();
  if (today_ != date) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", date.month % 100, date.day % 100, date.year % 10000);
    today_ = date;
    todayText_ = text;
  }
  return todayText_;
}

void Console::present() { terminal_.present(*this); }

}  // namespace addrlist
