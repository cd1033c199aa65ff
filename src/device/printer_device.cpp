#include "device/printer_device.h"

#include <algorithm>
#include <cstring>

#include "device/cp437.h"

namespace addrlist {
namespace {

constexpr std::chrono::milliseconds kFlushInterval{50};
// Reading the clock is cheap but not free; a fast listing looks at it every
// so many operations only.
constexpr unsigned kOperationsPerClockCheck = 32;
constexpr char kFormFeed = 12;

// Plain ASCII (32 to 126) is the same in UTF-8, and nearly every text a
// listing prints is plain.
bool isPlain(char ch) { return ch >= 32 && ch < 127; }

// Less 32, the plain bytes are 0 to 94 and all others above, unsigned: a
// text is plain when the largest of its bytes so taken is at most 94. A
// search for the largest byte, without stopping at the first odd one, is
// what the compiler turns into tests of many bytes a step.
bool isPlainText(std::string_view text) {
  unsigned char largest = 0;
  for (const char ch : text) largest = std::max(largest, static_cast<unsigned char>(static_cast<unsigned char>(ch) - 32));
  return largest <= 126 - 32;
}

// Appends run with every byte that is not plain as its glyph in UTF-8.
void appendAsUtf8(ByteBuffer& out, std::string_view run) {
  if (isPlainText(run)) {
    out.append(run.data(), run.size());
    return;
  }
  constexpr std::size_t kLongestGlyph = 3;
  char* const begin = out.roomAtEnd(run.size() * kLongestGlyph);
  char* to = begin;
  for (const char ch : run) {
    if (isPlain(ch)) {
      *to++ = ch;
    } else {
      const std::string_view glyph = cp437::glyphUtf8(static_cast<unsigned char>(ch));
      std::memcpy(to, glyph.data(), glyph.size());
      to += glyph.size();
    }
  }
  out.grown(static_cast<std::size_t>(to - begin));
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
      bufferBytes_(std::max<std::size_t>(bufferBytes, 1)) {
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
  if (pending_.size() >= std::min(bufferBytes_, port_.batchBytes())) {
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
