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

Console::Console(ScreenModel& screen, Keyboard& keyboard, PrinterDevice& printer, Terminal& terminal, Clock& clock,
                 std::chrono::microseconds delayStep)
    : screen_(screen), keyboard_(keyboard), printer_(printer), terminal_(terminal), clock_(clock), delayStep_(delayStep) {}

void Console::clear() {
  keyboard_.look();
  screen_.clear();
}

void Console::locate(int row, int column, bool cursorVisible) {
  keyboard_.look();
  screen_.locate(row, column, cursorVisible);
}

void Console::setColours(Ink foreground, Colour background) {
  keyboard_.look();
  screen_.setColours(foreground, background);
}

void Console::write(std::string_view text) {
  keyboard_.look();
  screen_.write(text);
}

void Console::writeLine(std::string_view text) {
  keyboard_.look();
  screen_.writeLine(text);
}

void Console::lineEnd() {
  keyboard_.look();
  screen_.lineEnd();
}

void Console::moveToColumn(int column) {
  keyboard_.look();
  screen_.moveToColumn(column);
}

void Console::writeBlanks(int count) {
  keyboard_.look();
  screen_.writeBlanks(count);
}

void Console::prepareToWait() {
  keyboard_.look();
  printer_.flushBeforeWait();
}

Key Console::waitKey() {
  prepareToWait();
  while (!keyboard_.hasTypedKey()) keyboard_.wait(kWaitSlice);
  return keyboard_.takeTypedKey();
}

std::optional<Key> Console::waitKeyFor(std::chrono::milliseconds timeout) {
  prepareToWait();
  const auto deadline = clock_.now() + timeout;
  while (!keyboard_.hasTypedKey()) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - clock_.now());
    if (left.count() <= 0) return std::nullopt;
    keyboard_.wait(std::min(left, kWaitSlice));
  }
  return keyboard_.takeTypedKey();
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
      if (screen_.column() > 1) {
        locate(screen_.row(), screen_.column() - 1, screen_.cursorVisible());
      } else if (screen_.row() > 1) {
        locate(screen_.row() - 1, screen_.width(), screen_.cursorVisible());
      }
      const int r = screen_.row();
      const int c = screen_.column();
      writeBlanks(1);
      locate(r, c, screen_.cursorVisible());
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
  locate(startRow, startColumn, screen_.cursorVisible());
  writeBlanks(static_cast<int>(length));
  locate(startRow, startColumn, screen_.cursorVisible());
}

DecimalNumber Console::inputNumber(std::string_view prompt) {
  write(prompt);
  const int startRow = screen_.row();
  const int startColumn = screen_.column();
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
    keyboard_.look();
    return;
  }
  prepareToWait();
  const auto deadline = clock_.now() + length;
  for (;;) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - clock_.now());
    if (left.count() <= 0) break;
    keyboard_.wait(std::min(left, kWaitSlice));
  }
}

void Console::beep() {
  keyboard_.look();
  terminal_.beep();
}

std::string Console::todayText() {
  keyboard_.look();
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

void Console::present() { terminal_.present(screen_); }

}  // namespace addrlist
