#pragma once

#include <string_view>

#include "foundation/time/local_time.h"

namespace tumbrelin {

/// Schedules the "spin", "daily" or "morning" notification, in one of its wordings and in the current language: the
/// texts of `TumbrelinNotifications`, which the older menu sends.
void SendReminder(std::string_view id, LocalTime time);

}  // namespace tumbrelin
