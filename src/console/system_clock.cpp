/*
 * Turns the current time into a local date; tm counts years from 1900 and months from 0.
 */
#include <ctime>

#include "console/clock.h"

namespace addrlist {

CalendarDate SystemClock::today() {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return CalendarDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace addrlist
