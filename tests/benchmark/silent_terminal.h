#pragma once
// The terminal of a timed listing: nobody types and nothing is shown. It
// is polled as often as the program's own terminal, and a poll costs what
// that one spends on a look at the keyboard that finds nothing new: a look
// at the clock.
// (The test terminal keeps a script of keys and a virtual clock, which
// would cost a listing more than the real one does.)
#include <chrono>
#include <stdexcept>
#include <vector>

#include "device/terminal.h"
#include "tty/posix_terminal.h"

namespace addrlist {

class SilentTerminal final : public Terminal {
 public:
  void poll(ScreenModel&, std::vector<Key>&) override { lastLook_ = std::chrono::steady_clock::now(); }
  unsigned pollsPerLook() const override { return PosixTerminal::kOperationsPerPoll; }
  void wait(ScreenModel&, std::chrono::milliseconds, std::vector<Key>&) override {
    throw std::logic_error("a timed listing never waits for a key");
  }
  void beep() override {}
  void present(ScreenModel&) override {}

 private:
  std::chrono::steady_clock::time_point lastLook_{};
};

}  // namespace addrlist
