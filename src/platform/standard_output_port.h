#pragma once
// The standard output as the printer: a listing from the command line
// piped into a print command (| lp) or written where the shell sends it.
#include <string_view>

#include "platform/printer_port.h"

namespace addrlist {

class StandardOutputPort final : public PrinterPort {
 public:
  explicit StandardOutputPort(std::chrono::milliseconds stallTimeout = PrinterWait::kDefaultStallTimeout)
      : PrinterPort(stallTimeout) {}
  ~StandardOutputPort() override { close(); }
  StandardOutputPort(const StandardOutputPort&) = delete;
  StandardOutputPort& operator=(const StandardOutputPort&) = delete;

  // A pipe is written without blocking, so that a reader that takes nothing
  // is waited for in slices and for at most the time-out, as a printer is;
  // its own mode comes back at the close.
  void open() override;
  std::size_t write(std::string_view bytes) override;
  void close() override;
  // A device other than a terminal (a printer the shell opened): a page
  // eject waits for its paper.
  bool movesPaper() const override { return movesPaper_; }

 private:
  int fd_ = -1;
  int flagsBefore_ = -1;  // the pipe's mode before open; -1 when unchanged
  bool movesPaper_ = false;
};

}  // namespace addrlist
