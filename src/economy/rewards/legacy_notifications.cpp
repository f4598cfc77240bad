/*
 * Picks the reminders' texts once as its object starts and hands them to the notification centre
 * on request. OnStart also fixes the delay to the next morning and registers the channel, so it
 * has to run before the three reminder methods. Each of those passes its own title, body and time
 * to ShowNotification, which schedules them on that channel.
 */
#include "economy/rewards/legacy_notifications.h"

#include "economy/rewards/notification_texts.h"

#include <fmt/chrono.h>

#include "core/session/keys.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "foundation/notifications/notification_centre.h"

namespace tumbrelin {
namespace {

constexpr auto kMorning = std::chrono::hours(11);

}  // namespace

void TumbrelinNotifications::OnStart() {
  using namespace std::chrono;
  CurTime = DeviceNow();
  // Cutting the time down to midnight gives the next calendar day whatever the hour: started on
  // Monday at 08:00 or at 23:30, it is 11:00 on Tuesday, 27 or 11.5 hours off.
  NextDay = floor<days>(CurTime) + days(1) + kMorning;
  Log::Info("{}", ToString(NextDay));
  Log::Info("Total Time: {}", (NextDay - CurTime).count());

  // One draw serves both reminders, so the wheel and the daily text share a wording number. The
  // morning has a single wording and takes 1.
  const int wording = RandomLook().Int(1, 2);
  const std::string language = Prefs::Get(Keys::kLanguage);
  if (const auto wheel = NotificationText("spin", wording, language)) {
    WheelTitle = wheel->title;
    WheelBody = wheel->body;
  }
  if (const auto daily = NotificationText("daily", wording, language)) {
    DailyTitle = daily->title;
    DailyBody = daily->body;
  }
  if (const auto morning = NotificationText("morning", 1, language)) {
    MorningTitle = morning->title;
    MorningBody = morning->body;
  }

  NotificationCentre& centre = NotificationCentre::Current();
  centre.RegisterChannel({.id = std::string(kChannel),
                          .name = "Tumbrelin Notification",
                          .description = "PopUp notification",
                          .importance = NotificationChannel::Importance::Default,
                          .showsBadge = true,
                          .vibration = true,
                          .publicOnLockScreen = true});
}

void TumbrelinNotifications::WheelNotification() { ShowNotification(WheelTitle, WheelBody, DeviceNow() + WheelTime); }

void TumbrelinNotifications::DailyNotification() { ShowNotification(DailyTitle, DailyBody, DeviceNow() + DailyTime); }

void TumbrelinNotifications::MorningNotification() {
  // The delay was fixed as the scene started.
  ShowNotification(MorningTitle, MorningBody, DeviceNow() + (NextDay - CurTime));
}

void TumbrelinNotifications::ShowNotification(const std::optional<std::string>& title,
                                              const std::optional<std::string>& body, LocalTime time) {
  // The channel id must match the one OnStart registered. An absent text goes out as an empty
  // string.
  NotificationCentre::Current().Schedule({.channel = std::string(kChannel),
                                          .title = title.value_or(""),
                                          .text = body.value_or(""),
                                          .smallIcon = "icon_1",
                                          .largeIcon = "icon_2",
                                          .fireTime = time});
}

}  // namespace tumbrelin
