#pragma once
// The console service: the screen it shows and the keyboard it reads,
// waits, line input, beep and date. Every operation first looks at the
// keyboard, so that a watched key is noticed at the next one; every wait
// for the user first sends what the printer holds, so that what was
// printed before it is on the paper while the user is waited for.
#include <chrono>
#include <optional>
#include <string>

#include "device/key.h"
#include "device/number_text.h"
#include "device/keyboard.h"
#include "device/printer_device.h"
#include "device/screen_model.h"
#include "device/terminal.h"
#include "platform/clock.h"

namespace addrlist {

class Console {
 public:
  Console(ScreenModel& screen, Keyboard& keyboard, PrinterDevice& printer, Terminal& terminal, Clock& clock,
          std::chrono::microseconds delayStep);

  // The screen itself, as a listing writes its lines to it and a test reads
  // it; a listing looks at the keyboard after every entry.
  ScreenModel& screen() { return screen_; }
  const ScreenModel& screen() const { return screen_; }
  Keyboard& keyboard() { return keyboard_; }

  // The operations of the screen (see ScreenModel and LineDevice).
  void clear();
  void locate(int row, int column, bool cursorVisible);
  void setColours(Ink foreground, Colour background);
  void write(std::string_view text);
  void writeLine(std::string_view text);
  void lineEnd();
  void moveToColumn(int column);
  void writeBlanks(int count);

  // A listing's look after every entry (see Keyboard::keyTyped).
  bool keyTyped() { return keyboard_.keyTyped(); }
  Key takeTypedKey() { return keyboard_.takeTypedKey(); }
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
  // queued. A pause of no length is no wait: nothing is sent to the
  // printer.
  void pause(long steps);
  void beep();
  // Today's date as MM-DD-YYYY.
  std::string todayText();
  // Draws the screen now.
  void present();

 private:
  // Reads typed characters with echo until Enter; the cursor stays at the
  // end of the echo.
  std::string readTypedLine();
  void wipeTypedLine(int row, int column, std::size_t length);
  void prepareToWait();

  ScreenModel& screen_;
  Keyboard& keyboard_;
  PrinterDevice& printer_;
  Terminal& terminal_;
  Clock& clock_;
  std::chrono::microseconds delayStep_;
  std::optional<CalendarDate> today_;  // the day todayText_ was made for
  std::string todayText_;
};

}  // namespace addrlist
