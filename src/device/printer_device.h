#pragma once
// The printer: texts placed by the same rules as on the screen, with the
// line width (80 or 132) in place of the screen's 80 columns; line ends and
// form feeds; the bytes encoded for the paper and buffered.
//
// Buffering: output is collected and sent when the buffer is full (or the
// port's batch, which for a printer that prints as it takes is a few KB, so
// that little is ahead of its paper), when about 50 ms have passed since
// the last sending, before every wait for the user and at the end. The operation that can fail is therefore the open or
// a flush, and that is the step the error trap performs again: a flush that
// fails keeps the bytes it could not send, and the retry sends exactly
// those, so no text is ever printed twice.
//
// Every operation first looks at the keyboard, and so does every wait for
// the printer (it takes nothing, or a print command has not ended), about
// every 100 ms: a watched key that comes there ends the operation or the
// wait, as the keyboard reports it.
#include <chrono>
#include <string>

#include "device/byte_buffer.h"
#include "device/keyboard.h"
#include "device/line_device.h"
#include "platform/clock.h"
#include "platform/error_trap.h"
#include "platform/printer_port.h"

namespace addrlist {

enum class PrinterEncoding {
  Utf8,   // every byte as its code page 437 glyph in UTF-8; line end LF
  Cp437,  // the bytes as they are; line end CR LF
};

class PrinterDevice final : public LineDevice {
 public:
  // The output is sent once bufferBytes of it are held (or by the rules
  // above). With a buffer of one byte every operation's output is sent on
  // its own and waited for, so that every single output can fail.
  static constexpr std::size_t kBufferBytes = 256 * 1024;
  PrinterDevice(PrinterPort& port, PrinterEncoding encoding, Clock& clock, TrapSlot& trap, Keyboard& keyboard,
                std::size_t bufferBytes = kBufferBytes);

  // What is printed, for the title of a print command's job; set before
  // the first output.
  void setJobTitle(std::string title) { port_.setJobTitle(std::move(title)); }
  // The port is told the width too: a print command is given it.
  void setLineWidth(int width) {
    width_ = width;
    port_.setLineWidth(width);
  }
  // Whether the printer moves paper (a device), which a page eject waits
  // for; known once it is open.
  bool movesPaper() const { return port_.movesPaper(); }

  // Opens the printer (also done by the first output).
  void open();
  // Writes the form-feed byte 12, without a line end.
  void formFeed();
  // Sends what is buffered.
  void flush();
  // The same before a wait for the user, unless a failed step of the
  // printer is being handled (its warning waits too).
  void flushBeforeWait();
  // Sends what is buffered and closes the printer; the close is a step of
  // the error trap.
  void finish();
  // Drops what is buffered and closes the printer at once (a print command
  // is ended): nothing more reaches it.
  void abandon();
  // writeLines with the printer's own steps called at once: an entry of a
  // listing takes one call.
  void writeLines(const LineTemplate& lines) override {
    beforeOperation();
    putOrComposeLines(lines);
    afterOperation();
  }

 protected:
  void beforeOperation() override;
  void afterOperation() override;
  void putRun(std::string_view run) override;
  void putLineEnd() override;
  void putLines(const LineTemplate& lines) override;

 private:
  // Marks the printer as failing while step runs, so that a wait inside the
  // error trap does not send again; the mark stays when step throws.
  template <class Step>
  void guardedAgainstReentry(Step&& step);
  void openIfNeeded();
  // Sends the buffered bytes; on a failure the bytes not sent stay.
  void sendPending();

  PrinterPort& port_;
  PrinterEncoding encoding_;
  Clock& clock_;
  TrapSlot& trap_;
  Keyboard& keyboard_;
  std::size_t bufferBytes_;
  // What is buffered goes out when it reaches this many bytes: the
  // buffer's size, or less for the port that was opened.
  std::size_t flushBytes_;
  ByteBuffer pending_;
  Clock::TimePoint lastFlush_{};
  unsigned operationsSinceClockCheck_ = 0;
  bool portOpen_ = false;
  bool failing_ = false;
};

}  // namespace addrlist
