#pragma once
// The terminal of a timed listing: nobody types and nothing is shown. A
// poll costs what the program's own terminal spends between two real looks
// at the keyboard: a count, and a look at the clock every sixteenth time.
// (The test terminal keeps a script of keys and a virtual clock, which
// would cost a listing more than the real one does.)
#include <chrono>
#include <stdexcept>
#include <vector>

#include "console/terminal.h"

namespace addrlist {

class SilentTerminal final : public Terminal {
 public:
  void poll(ScreenModel&, std::vector<Key>&) override {
    if (++polls_ % 16 == 0) lastLook_ = std::chrono::steady_clock::now();
  }
  void wait(ScreenModel&, std::chrono::milliseconds, std::vector<Key>&) override {
    throw std::logic_error("a timed listing never waits for a key");
  }
  void beep() override {}
  void present(ScreenModel&) override {}

 private:
  unsigned polls_ = 0;
  std::chrono::steady_clock::time_point lastLook_{};
};

}  // namespace addrlist
