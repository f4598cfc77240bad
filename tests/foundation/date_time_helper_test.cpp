/*
 * Stores a local time in the preferences under one UTC offset and reads it back under another,
 * then checks what unreadable text yields.
 */
#include "foundation/time/date_time_helper.h"

#include <gtest/gtest.h>

#include "engine/base/services.h"
#include "engine/runtime.h"

namespace tumbrelin {
namespace {

using namespace std::chrono;

struct TravellingClock : GameTimeClock {
  hours offset{3};
  seconds UtcOffset() const override { return offset; }
};

TEST(StoredDates, KeepTheirInstantAcrossTimeZonesAndGarbageCountsAsAbsent) {
  Runtime runtime;
  const auto clock = std::make_shared<TravellingClock>();
  Services::Provide<Clock>(clock);
  const StringKey key{"NextSpin"};
  const LocalTime midnight = local_days(year(2026) / 6 / 1);

  DateTimeHelper::SetToPreferences(midnight, key);
  // The text is a signed 64-bit number: the top bit marks a local time and the rest counts 100 ns
  // ticks in UTC since year 1. Midnight at +3 is 21:00 UTC the day before, 639158580000000000
  // ticks, and adding that to the lowest 64-bit value gives this number.
  EXPECT_EQ(Prefs::Get(key), "-8584213456854775808");
  clock->offset = hours(-5);
  // The same 21:00 UTC reads as 16:00 at -5, eight hours before the midnight that was stored.
  EXPECT_EQ(DateTimeHelper::GetFromPreferences(key), midnight - hours(8));

  // Covers empty text, words, trailing characters, a number that is no valid date, and one too
  // large for 64 bits.
  for (const char* garbage : {"", "soon", "12x", "-1", "99999999999999999999"}) {
    Prefs::Set(key, garbage);
    EXPECT_EQ(DateTimeHelper::GetFromPreferences(key, true), midnight) << garbage;
    // Without the flag the fallback is the current time, 07:00 at this offset; with it, the start
    // of the current day.
    EXPECT_EQ(DateTimeHelper::GetFromPreferences(key), midnight + hours(7)) << garbage;
  }
}

}  // namespace
}  // namespace tumbrelin
