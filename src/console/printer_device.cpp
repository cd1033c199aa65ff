#include "console/printer_device.h"

#include "console/cp437.h"

namespace addrlist {
namespace {

constexpr std::size_t kBufferBytes = 64 * 1024;
constexpr std::chrono::milliseconds kFlushInterval{50};
// Reading the clock is cheap but not free; a fast listing looks at it every
// so many operations only.
constexpr unsigned kOperationsPerClockCheck = 32;
constexpr char kFormFeed = 12;

}  // namespace

PrinterDevice::PrinterDevice(PrinterPort& port, PrinterEncoding encoding, Clock& clock, TrapSlot& trap)
    : port_(port), encoding_(encoding), clock_(clock), trap_(trap) {
  pending_.reserve(kBufferBytes + 1024);
}

void PrinterDevice::beforeOperation() {
  if (operationHook_) operationHook_();
  openIfNeeded();
}

void PrinterDevice::afterOperation() {
  if (flushEveryOperation_ || pending_.size() >= kBufferBytes) {
    flush();
    return;
  }
  if (++operationsSinceClockCheck_ < kOperationsPerClockCheck) return;
  operationsSinceClockCheck_ = 0;
  if (clock_.now() - lastFlush_ >= kFlushInterval) flush();
}

void PrinterDevice::openIfNeeded() {
  if (port_.isOpen()) return;
  trap_.performStep([&] { port_.open(); });
  lastFlush_ = clock_.now();
}

void PrinterDevice::open() {
  if (operationHook_) operationHook_();
  openIfNeeded();
}

void PrinterDevice::putRun(std::string_view run) {
  if (encoding_ == PrinterEncoding::Cp437) {
    pending_.append(run);
  } else {
    for (char ch : run) {
      const auto b = static_cast<unsigned char>(ch);
      if (b >= 32 && b < 127) {
        pending_.push_back(ch);
      } else {
        cp437::appendGlyphUtf8(pending_, b);
      }
    }
  }
  column_ += static_cast<int>(run.size());
}

void PrinterDevice::putLineEnd() {
  pending_.append(encoding_ == PrinterEncoding::Cp437 ? "\r\n" : "\n");
  column_ = 1;
}

void PrinterDevice::formFeed() {
  beforeOperation();
  pending_.push_back(kFormFeed);
  afterOperation();
}

void PrinterDevice::sendPending() {
  std::size_t sent = 0;
  try {
    while (sent < pending_.size()) sent += port_.write(std::string_view(pending_).substr(sent));
  } catch (...) {
    pending_.erase(0, sent);
    throw;
  }
  pending_.clear();
}

void PrinterDevice::flush() {
  if (!port_.isOpen()) {
    if (pending_.empty()) return;
    openIfNeeded();
  }
  if (!pending_.empty()) trap_.performStep([&] { sendPending(); });
  lastFlush_ = clock_.now();
  operationsSinceClockCheck_ = 0;
}

void PrinterDevice::finish() {
  flush();
  port_.close();
}

void PrinterDevice::abandon() {
  pending_.clear();
  port_.close();
  column_ = 1;
}

}  // namespace addrlist
