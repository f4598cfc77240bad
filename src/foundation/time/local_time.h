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

/// "2026-06-01 12:00:00"
std::string ToString(LocalTime time);

}  // namespace tumbrelin
