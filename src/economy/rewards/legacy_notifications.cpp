#include "economy/rewards/legacy_notifications.h"

#include <fmt/chrono.h>

#include "core/localization/language_data.h"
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
  NextDay = floor<days>(CurTime) + days(1) + kMorning;
  Log::Info("{}", ToString(NextDay));
  Log::Info("Total Time: {}", (NextDay - CurTime).count());

  const int wording = RandomLook().Int(1, 2);
  const std::string language = Prefs::Get(Keys::kLanguage);
  if (LanguageId(language) >= 0) {
    const auto text = [&](std::string_view term) {
      return InTextLanguageData::Instance().GetTranslation(fmt::format("reminder.{}", term), language);
    };
    WheelTitle = text(fmt::format("spin.{}.title", wording));
    WheelBody = text(fmt::format("spin.{}.body", wording));
    DailyTitle = text(fmt::format("daily.{}.title", wording));
    DailyBody = text(fmt::format("daily.{}.body", wording));
    MorningTitle = text("morning.1.title");
    MorningBody = text("morning.1.body");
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
  NotificationCentre::Current().Schedule({.channel = std::string(kChannel),
                                          .title = title.value_or(""),
                                          .text = body.value_or(""),
                                          .smallIcon = "icon_1",
                                          .largeIcon = "icon_2",
                                          .fireTime = time});
}

}  // namespace tumbrelin
