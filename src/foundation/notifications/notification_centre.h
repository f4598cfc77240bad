#pragma once

#include <string>

#include "foundation/time/local_time.h"

namespace tumbrelin {

struct NotificationChannel {
  enum class Importance { None, Low = 2, Default, High };

  std::string id;
  std::string name;
  std::string description;
  Importance importance = Importance::Default;
  bool canBypassDnd = false;
  bool showsBadge = false;
  bool lights = false;
  bool vibration = false;
  bool publicOnLockScreen = false;
};

struct Notification {
  std::string channel;
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  LocalTime fireTime;
  bool autoCancel = false;  ///< It goes when it is tapped.
  std::string intentData;   ///< What the game is handed when it is tapped.
};

/// The platform's local notifications.
class NotificationCentre {
 public:
  /// The provided one, or else the run's `KeptNotifications`.
  static NotificationCentre& Current();

  virtual ~NotificationCentre() = default;
  virtual bool HasChannel(const std::string& id) const = 0;
  virtual void RegisterChannel(NotificationChannel channel) = 0;
  virtual bool WasOpenedFromNotification() const = 0;
  /// Returns the platform's id for it.
  virtual int Schedule(Notification notification) = 0;
  virtual void Cancel(int id) = 0;
  virtual void CancelAll() = 0;
};

}  // namespace tumbrelin
