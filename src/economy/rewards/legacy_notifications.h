#pragma once

#include <optional>
#include <string>

#include "engine/objects/component.h"
#include "foundation/time/local_time.h"

namespace tumbrelin {

/// The older menu's reminders: the wheel 5 hours after a spin, the daily gift 24 hours after it is taken, and a good
/// morning at 11:00 on the next day. Their texts are chosen as the scene starts, in the player's language, one of two
/// wordings for the wheel and the daily gift alike.
class TumbrelinNotifications : public Component {
 public:
  static constexpr std::string_view kChannel = "ChannelID";

  std::chrono::milliseconds WheelTime = std::chrono::hours(5);
  std::chrono::milliseconds DailyTime = std::chrono::hours(24);
  /// Absent while the language is none of the game's.
  std::optional<std::string> WheelTitle, WheelBody, DailyTitle, DailyBody, MorningTitle, MorningBody;
  LocalTime CurTime, NextDay;

  void WheelNotification();
  void DailyNotification();
  void MorningNotification();
  void ShowNotification(const std::optional<std::string>& title, const std::optional<std::string>& body,
                        LocalTime time);

 private:
  void OnStart() override;
};

}  // namespace tumbrelin
