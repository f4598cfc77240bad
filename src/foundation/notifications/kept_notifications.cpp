/*
 * Numbers notifications from 1 upwards; cancelling does not free an id for reuse.
 */
#include "foundation/notifications/kept_notifications.h"

#include "engine/base/log.h"
#include "foundation/platform_service.h"

namespace tumbrelin {

NotificationCentre& NotificationCentre::Current() { return ProvidedOr<NotificationCentre, KeptNotifications>(); }

int KeptNotifications::Schedule(Notification notification) {
  // Logged first, because the move below leaves the texts unspecified.
  Log::Info("Notification for {}: {}: {}", ToString(notification.fireTime), notification.title, notification.text);
  Scheduled[++last_id_] = std::move(notification);
  return last_id_;
}

}  // namespace tumbrelin
