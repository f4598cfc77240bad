#pragma once

#include <map>

#include "foundation/notifications/notification_centre.h"

namespace tumbrelin {

/// Keeps notifications with their due time and logs them, but shows none: for the desktop, and for tests to look at.
class KeptNotifications : public NotificationCentre {
 public:
  std::map<std::string, NotificationChannel> Channels;
  std::map<int, Notification> Scheduled;

  bool HasChannel(const std::string& id) const override { return Channels.contains(id); }
  void RegisterChannel(NotificationChannel channel) override { Channels[channel.id] = channel; }
  bool WasOpenedFromNotification() const override { return false; }
  int Schedule(Notification notification) override;
  void Cancel(int id) override { Scheduled.erase(id); }
  void CancelAll() override { Scheduled.clear(); }

 private:
  int last_id_ = 0;
};

}  // namespace tumbrelin
