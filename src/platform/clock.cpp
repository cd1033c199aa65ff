#include <ctime>

#include "platform/clock.h"

namespace addrlist {

// A listing asks at every page heading, and working out the local date
// costs more than a heading's text; it is worked out again only when the
// second has changed.
CalendarDate SystemClock::today() {
  const std::time_t t = std::time(nullptr);
  if (t != dateMadeAt_) {
    std::tm local{};
    localtime_r(&t, &local);
    date_ = CalendarDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
    dateMadeAt_ = t;
  }
  return date_;
}

}  // namespace addrlist
