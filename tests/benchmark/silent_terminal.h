#pragma once
// The terminal of a timed listing: nobody types and nothing is shown. It
// is spaced as the program's own terminal is, so that the console looks at
// the clock as often as in the program.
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
  void poll(ScreenModel&, std::vector<Key>&) override {}
  PollSpacing pollSpacing() const override { return PosixTerminal::kPollSpacing; }
  void wait(ScreenModel&, std::chrono::milliseconds, std::vector<Key>&) override {
    throw std::logic_error("a timed listing never waits for a key");
  }
  void beep() override {}
  void present(ScreenModel&) override {}
};

}  // namespace addrlist
