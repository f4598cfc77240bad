#pragma once

#include <chrono>
#include <string>

#include "engine/time/clock.h"

namespace tumbrelin {

/// A date and time as the device's wall clock shows it.
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

LocalTime ToLocalTime(UtcTime time);
/// The device's own idea of now, which the player can change. `TrueTime::Now` is the one they cannot.
LocalTime DeviceNow();

/// Whether a clock could show this now: from the year this game was made to a lifetime after. A time server that
/// sends 1970 or 2101 is broken or hostile, and what it sends is refused.
bool IsPlausibleNow(LocalTime time);

/// "2026-06-01 12:00:00"
std::string ToString(LocalTime time);

}  // namespace tumbrelin
