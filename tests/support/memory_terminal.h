#pragma once
// A terminal for tests: keys come from a script, waits move the virtual
// clock instead of sleeping, and what the program drew is the screen model.
#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "device/terminal.h"
#include "support/virtual_clock.h"

namespace addrlist::test_support {

class MemoryTerminal final : public Terminal {
 public:
  explicit MemoryTerminal(VirtualClock& clock) : clock_(clock) {}

  // Keys typed now: they are waiting for the program's next look.
  void type(Key key) { script_.push_back({key, std::nullopt, {}}); }
  void type(std::string_view bytes);
  // A key that arrives once the virtual clock has moved by after.
  void typeLater(Key key, std::chrono::microseconds after);
  // A key that arrives after the program has looked at the keyboard n
  // more times: "during" an operation rather than before it.
  void typeAfterPolls(Key key, int polls);

  void poll(ScreenModel& screen, std::vector<Key>& keys) override;
  void wait(ScreenModel& screen, std::chrono::milliseconds timeout, std::vector<Key>& keys) override;
  void beep() override { ++beeps_; }
  void present(ScreenModel&) override { ++presents_; }

  int beeps() const { return beeps_; }
  int waits() const { return waits_; }
  bool allKeysTaken() const { return script_.empty(); }
  // Runs at every wait, before keys are handed over.
  void onWait(std::function<void()> hook) { onWait_ = std::move(hook); }

 private:
  struct Scripted {
    Key key;
    std::optional<Clock::TimePoint> at;
    std::optional<int> afterPolls;
  };
  void handOverDue(std::vector<Key>& keys);

  VirtualClock& clock_;
  std::deque<Scripted> script_;
  int polls_ = 0;
  int beeps_ = 0;
  int presents_ = 0;
  int waits_ = 0;
  std::chrono::microseconds idleWaited_{0};
  std::function<void()> onWait_;
};

}  // namespace addrlist::test_support
