#pragma once
// Time as the system needs it: a steady clock for pauses and the printer's
// flush timer, and today's date.
#include <chrono>
#include <ctime>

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
  // The machine's local date, worked out again once a second.
  CalendarDate today() override;

 private:
  std::time_t dateMadeAt_ = -1;  // the second that date_ was worked out for
  CalendarDate date_;
};

}  // namespace addrlist
