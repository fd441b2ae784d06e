/*
 * Converts between LocalDateTime and the C library's local time: now() adds back tm's 1900 year
 * base and 0-based month, and setNow() removes them before setting the realtime clock.
 */
#include "records/Clock.h"

#include <ctime>

namespace pv {

LocalDateTime SystemClock::now() const {
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return {{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday}, local.tm_hour, local.tm_min, local.tm_sec};
}

bool SystemClock::setNow(const LocalDateTime& time) {
  std::tm local{};
  local.tm_year = time.date.year - 1900;
  local.tm_mon = time.date.month - 1;
  local.tm_mday = time.date.day;
  local.tm_hour = time.hour;
  local.tm_min = time.minute;
  local.tm_sec = time.second;
  // -1 lets mktime decide whether daylight saving applies to the given time.
  local.tm_isdst = -1;
  const std::time_t t = std::mktime(&local);
  // A time mktime cannot represent fails before the clock is touched.
  if (t == static_cast<std::time_t>(-1)) return false;
  const timespec value{t, 0};
  return clock_settime(CLOCK_REALTIME, &value) == 0;
}

}  // namespace pv
