#include "platform/system_clock.h"

#include <algorithm>
#include <ctime>

namespace tumbrelin {

UtcTime SystemClock::UtcNow() const {
  return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

std::chrono::seconds SystemClock::UtcOffset() const {
  tzset();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return std::chrono::seconds(local.tm_gmtoff);
}

std::chrono::seconds SystemClock::StandardOffset() const {
  // Summer time only ever adds, so the smaller offset of midwinter and midsummer is the standard one, on both sides
  // of the equator.
  tzset();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  long least = local.tm_gmtoff;
  for (const int month : {0, 6}) {
    std::tm probe{.tm_mday = 15, .tm_mon = month, .tm_year = local.tm_year, .tm_isdst = -1};
    const std::time_t then = std::mktime(&probe);
    std::tm there{};
    localtime_r(&then, &there);
    least = std::min(least, there.tm_gmtoff);
  }
  return std::chrono::seconds(least);
}

}  // namespace tumbrelin
