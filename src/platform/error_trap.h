#pragma once
// The error trap. Platform operations report failures as PlatformError;
// every operation that can fail runs as one step through performStep, which
// hands the failure to the installed trap. The trap returns to have the
// step performed again from its start, or throws to leave the activity.
// Without a trap the error goes on to the program's error report.
#include "platform/platform_error.h"

namespace addrlist {

class ErrorTrap {
 public:
  virtual ~ErrorTrap() = default;
  virtual void handle(const PlatformError& error) = 0;
};

class TrapSlot {
 public:
  void install(ErrorTrap& trap) { trap_ = &trap; }
  void remove() { trap_ = nullptr; }

  template <class Step>
  decltype(auto) performStep(Step&& step) {
    for (;;) {
      try {
        return step();
      } catch (const PlatformError& error) {
        if (trap_ == nullptr) throw;
        trap_->handle(error);
      }
    }
  }

 private:
  ErrorTrap* trap_ = nullptr;
};

}  // namespace addrlist
