#include "device/printer_device.h"

#include <algorithm>

#include "device/cp437.h"

namespace addrlist {
namespace {

constexpr std::chrono::milliseconds kFlushInterval{50};
// Reading the clock is cheap but not free; a fast listing looks at it every
// so many operations only.
constexpr unsigned kOperationsPerClockCheck = 32;
constexpr char kFormFeed = 12;

// Appends run with every byte as its glyph in UTF-8.
void appendAsUtf8(ByteBuffer& out, std::string_view run) {
  char* const begin = out.roomAtEnd(run.size() * cp437::kLongestGlyph);
  out.grown(static_cast<std::size_t>(cp437::putGlyphs(begin, run) - begin));
}

}  // namespace

PrinterDevice::PrinterDevice(PrinterPort& port, PrinterEncoding encoding, Clock& clock, TrapSlot& trap, Keyboard& keyboard,
                             std::size_t bufferBytes)
    : LineDevice(80),
      port_(port),
      encoding_(encoding),
      clock_(clock),
      trap_(trap),
      keyboard_(keyboard),
      bufferBytes_(std::max<std::size_t>(bufferBytes, 1)),
      flushBytes_(bufferBytes_) {
  pending_.reserve(bufferBytes_ + 1024);
  port_.setWaitHook([this] { keyboard_.lookWhileThePrinterWaits(); });
}

void PrinterDevice::beforeOperation() {
  keyboard_.look();
  openIfNeeded();
}

void PrinterDevice::afterOperation() {
  // A file takes the whole buffer at a time; a printer that prints as it
  // takes, little enough that S stops the paper within about a page.
  if (pending_.size() >= flushBytes_) {
    flush();
    return;
  }
  if (++operationsSinceClockCheck_ < kOperationsPerClockCheck) return;
  operationsSinceClockCheck_ = 0;
  if (clock_.now() - lastFlush_ >= kFlushInterval) flush();
}

void PrinterDevice::openIfNeeded() {
  if (portOpen_) return;
  trap_.performStep([&] { guardedAgainstReentry([&] { port_.open(); }); });
  portOpen_ = true;
  flushBytes_ = std::min(bufferBytes_, port_.batchBytes());
  lastFlush_ = clock_.now();
}

void PrinterDevice::open() { beforeOperation(); }

void PrinterDevice::putRun(std::string_view run) {
  if (encoding_ == PrinterEncoding::Cp437) {
    pending_.append(run.data(), run.size());
  } else {
    appendAsUtf8(pending_, run);
  }
}

void PrinterDevice::putLineEnd() {
  if (encoding_ == PrinterEncoding::Cp437) {
    pending_.append("\r\n", 2);
  } else {
    pending_.append("\n", 1);
  }
}

// The lines go out as they stand in the template, copied and tested for
// plain text in one pass, and the line ends then go in the places after
// the lines. When a line is not plain the copy is not kept (the buffer
// does not grow by it), and the lines are put out again glyph by glyph. A
// code-page-437 printer, which takes every byte as it is and ends a line
// with two, takes each line by itself.
void PrinterDevice::putLines(const LineTemplate& lines) {
  if (encoding_ == PrinterEncoding::Cp437) {
    LineDevice::putLines(lines);
    return;
  }
  const std::string_view text = lines.text();
  char* const to = pending_.roomAtEnd(text.size() + 15);
  // The blocks that hold the text up to the last line end, whose place
  // need not be copied.
  const std::size_t blocks = (text.size() - 1 + 15) / 16;
  if (!cp437::copyBlocksIfPlain(to, text.data(), blocks)) {
    LineDevice::putLines(lines);
    return;
  }
  for (std::size_t n = 0; n < lines.lineCount(); ++n) to[lines.lineEnd(n)] = '\n';
  pending_.grown(text.size());
}

void PrinterDevice::formFeed() {
  beforeOperation();
  pending_.append(&kFormFeed, 1);
  afterOperation();
}

void PrinterDevice::flush() {
  if (pending_.empty()) return;
  openIfNeeded();
  trap_.performStep([&] { guardedAgainstReentry([&] { sendPending(); }); });
  lastFlush_ = clock_.now();
  operationsSinceClockCheck_ = 0;
}

void PrinterDevice::sendPending() {
  std::size_t sent = 0;
  try {
    while (sent < pending_.size()) sent += port_.write(pending_.view().substr(sent));
  } catch (...) {
    pending_.dropFront(sent);
    throw;
  }
  pending_.clear();
}

void PrinterDevice::flushBeforeWait() {
  // While the error trap handles a failed step, its warning pauses; the
  // failed step is performed again after the warning, not from its pause.
  if (failing_) return;
  flush();
}

template <class Step>
void PrinterDevice::guardedAgainstReentry(Step&& step) {
  failing_ = true;
  step();
  failing_ = false;
}

void PrinterDevice::finish() {
  flush();
  // The close is a step of its own: a print command that fails is a
  // printer fault there, and the close performed again gives its output to
  // a new command.
  if (portOpen_) trap_.performStep([&] { guardedAgainstReentry([&] { port_.close(); }); });
  portOpen_ = false;
}

void PrinterDevice::abandon() {
  pending_.clear();
  port_.abandon();
  portOpen_ = false;
  failing_ = false;
  column_ = 1;
}

}  // namespace addrlist
