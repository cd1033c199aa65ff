/*
 * Keeps the bytes written in one string and counts each open and write before it takes effect, so
 * a failed operation leaves the bytes and the open state as they were.
 */
#include "support/memory_printer_port.h"

namespace addrlist::test_support {

void MemoryPrinterPort::failAt(int step, int code, bool lasting) {
  failStep_ = step;
  failCode_ = code;
  lasting_ = lasting;
}

std::size_t MemoryPrinterPort::bytesAfterOperation(int n) const {
  if (n <= 0) return 0;
  // An n beyond the operations counted throws std::out_of_range.
  return bytesAfter_.at(static_cast<std::size_t>(n - 1));
}

void MemoryPrinterPort::countOperation() {
  ++operations_;
  // Recorded before the possible throw, so a failed operation has its entry too; write replaces
  // the entry with the new length once its bytes are in.
  bytesAfter_.push_back(bytes_.size());
  if (!failStep_) return;
  if (operations_ == *failStep_ || (lasting_ && operations_ > *failStep_)) {
    throw PlatformError(failCode_, "printer fault injected at operation " + std::to_string(operations_));
  }
}

void MemoryPrinterPort::open() {
  countOperation();
  open_ = true;
  ++opens_;
}

std::size_t MemoryPrinterPort::write(std::string_view bytes) {
  countOperation();
  bytes_.append(bytes);
  bytesAfter_.back() = bytes_.size();
  return bytes.size();
}

}  // namespace addrlist::test_support
