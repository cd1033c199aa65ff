#pragma once
// A printer for tests: it keeps every byte it is sent and can be made to
// fail at its Nth operation (an open or a write), once or from then on.
#include <optional>
#include <string>
#include <vector>

#include "platform/platform_error.h"
#include "platform/printer_port.h"

namespace addrlist::test_support {

class MemoryPrinterPort final : public PrinterPort {
 public:
  void open() override;
  bool isOpen() const { return open_; }
  std::size_t write(std::string_view bytes) override;
  void close() override { open_ = false; }
  bool movesPaper() const override { return movesPaper_; }
  // Makes the port a printer device that moves paper.
  void setMovesPaper(bool on) { movesPaper_ = on; }
  std::size_t batchBytes() const override { return batchBytes_; }
  // Makes the port one that is handed `bytes` at a time, as a printer that
  // prints as it takes is.
  void setBatchBytes(std::size_t bytes) { batchBytes_ = bytes; }

  // Fails operation number step (from 1) with code; with lasting, every
  // operation from then on fails too.
  void failAt(int step, int code, bool lasting);
  const std::string& bytes() const { return bytes_; }
  // The title a print command would be given for its job.
  const std::string& jobTitle() const { return jobTitle_; }
  // The length of bytes() once operation number n (from 1) was done.
  std::size_t bytesAfterOperation(int n) const;
  int operations() const { return operations_; }
  int opens() const { return opens_; }

 private:
  void countOperation();

  std::string bytes_;
  std::vector<std::size_t> bytesAfter_;  // by operation
  bool open_ = false;
  int operations_ = 0;
  int opens_ = 0;
  std::optional<int> failStep_;
  int failCode_ = errorCode::deviceFault;
  bool lasting_ = false;
  bool movesPaper_ = false;
  std::size_t batchBytes_ = kLargeBatchBytes;
};

}  // namespace addrlist::test_support
