#pragma once
// Time as the system needs it: a steady clock for pauses and the printer's
// flush timer, and today's date.
#include <chrono>

namespace addrlist {

struct CalendarDate {
  int year = 1980;
  int month = 1;
  int day = 1;
  friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

class Clock {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;
  virtual ~Clock() = default;
  virtual TimePoint now() = 0;
  virtual CalendarDate today() = 0;
};

class SystemClock final : public Clock {
 public:
  TimePoint now() override { return std::chrono::steady_clock::now(); }
  CalendarDate today() override;  // the machine's local date
};

}  // namespace addrlist
