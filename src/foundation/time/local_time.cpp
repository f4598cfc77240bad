/*
 * Converts UTC to the device's wall-clock time by adding the clock's current UTC offset, and
 * checks and prints such times.
 */
#include "foundation/time/local_time.h"

#include <fmt/core.h>

namespace tumbrelin {

LocalTime ToLocalTime(UtcTime time) { return LocalTime(time.time_since_epoch() + Clock::Current().UtcOffset()); }

LocalTime DeviceNow() { return ToLocalTime(Clock::Current().UtcNow()); }

bool IsPlausibleNow(LocalTime time) {
  using namespace std::chrono;
  constexpr LocalTime kEarliest{local_days(2024y / 1 / 1)}, kLatest{local_days(2100y / 1 / 1)};
  // The end is exclusive: 2099-12-31 23:59:59 passes and 2100-01-01 00:00:00 does not.
  return time >= kEarliest && time < kLatest;
}

std::string ToString(LocalTime time) {
  // Milliseconds are cut off, not rounded: 12:00:00.999 prints as 12:00:00.
  const auto midnight = std::chrono::floor<std::chrono::days>(time);
  const std::chrono::year_month_day date(midnight);
  const std::chrono::hh_mm_ss clock(time - midnight);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", int(date.year()), unsigned(date.month()),
                     unsigned(date.day()), clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

}  // namespace tumbrelin
