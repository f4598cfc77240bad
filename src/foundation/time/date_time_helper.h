#pragma once

#include "engine/prefs/prefs.h"
#include "foundation/time/local_time.h"

/// Dates in the preference store. The text is that of a signed 64-bit number: 62 bits of 100 ns ticks since the year 1,
/// under two bits that say whether those are a plain time (00), UTC (01) or a local time given in UTC (10).
namespace tumbrelin::DateTimeHelper {

/// The midnight that began the device's day.
LocalTime Today();

void SetToPreferences(LocalTime dateTime, const StringKey& name);
/// For a key that is absent or holds no date: today's midnight if `today`, and otherwise now.
LocalTime GetFromPreferences(const StringKey& name, bool today = false);

}  // namespace tumbrelin::DateTimeHelper
