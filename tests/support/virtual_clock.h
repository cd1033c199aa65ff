#pragma once
// A clock that moves only when a test or a wait moves it.
#include "platform/clock.h"

namespace addrlist::test_support {

class VirtualClock final : public Clock {
 public:
  TimePoint now() override { return now_; }
  CalendarDate today() override { return today_; }
  void advance(std::chrono::microseconds by) { now_ += by; }
  void setToday(CalendarDate date) { today_ = date; }

 private:
  TimePoint now_{std::chrono::hours(1)};
  CalendarDate today_{2026, 12, 22};
};

}  // namespace addrlist::test_support
