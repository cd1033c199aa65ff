#include "support/memory_printer_port.h"

namespace addrlist::testing {

void MemoryPrinterPort::failAt(int step, int code, bool lasting) {
  failStep_ = step;
  failCode_ = code;
  lasting_ = lasting;
}

void MemoryPrinterPort::countOperation() {
  ++operations_;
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
  return bytes.size();
}

}  // namespace addrlist::testing
