/*
 * Checks the texts and the timing of the notifications that the classic menu schedules. A test
 * stores a language, loads the menu and takes the component from the scene, whose texts have by
 * then been chosen. Scheduled notifications are read back from the KeptNotifications centre
 * instead of being shown.
 */
#include <gtest/gtest.h>

#include "core/session/keys.h"
#include "drive/driver.h"
#include "economy/rewards/legacy_notifications.h"
#include "engine/objects/scene.h"
#include "foundation/notifications/kept_notifications.h"

namespace tumbrelin {
namespace {

using namespace std::chrono;

// The language is stored before the load, so the component finds it on starting. The reference
// points into the loaded scene, so finish with it before calling this again.
TumbrelinNotifications& OpenClassicMenu(Driver& drive, std::string_view language) {
  drive.Set(Keys::kLanguage, std::string(language));
  drive.Load("MenuScene");
  drive.Wait(0.1f);
  return *Scene::Current().FindComponent<TumbrelinNotifications>();
}

TEST(LegacyNotifications, TheTextsFollowTheLanguageWithOneWordingForWheelAndGiftAlike) {
  Driver drive({.classic = true});
  const TumbrelinNotifications& english = OpenClassicMenu(drive, "English");
  // One of two wordings is picked, so the title tells which, and the body and the daily title must
  // come from the same one.
  const bool first = english.WheelTitle == "Wow! 🥳";
  EXPECT_EQ(english.WheelBody,
            first ? "Lucky bonus is waiting for you! 🍀💰🤑" : "🤩 Join Tumbrelin to get it! 🤩");
  EXPECT_EQ(english.DailyTitle, first ? "Your daily gift has been delivered! 📪" : "New day, new gift! 🎁");
  EXPECT_EQ(english.MorningTitle, "Good morning everyone! ⏰");

  const TumbrelinNotifications& traditional = OpenClassicMenu(drive, "ChinaT");
  EXPECT_EQ(traditional.MorningTitle, "大家，早安！ ⏰");
  const TumbrelinNotifications& unknown = OpenClassicMenu(drive, "Klingon");
  // A language without texts leaves the title unset and does not fall back to English.
  EXPECT_FALSE(unknown.WheelTitle);
}

TEST(LegacyNotifications, TheMorningIsAlwaysTheNextDayAtElevenAndEverySpinSchedulesOneMore) {
  // From 23:30 the next eleven o'clock is 11.5 hours off. From 9:00 it is 26 hours, not 2, because
  // eleven on the same day is passed over.
  for (const auto& [start, delay] :
       {std::pair{hours(23) + minutes(30), hours(11) + minutes(30)}, {hours(9), hours(26)}}) {
    Driver drive({.now = sys_days(year(2026) / 6 / 1) + start, .classic = true});
    TumbrelinNotifications& notifications = OpenClassicMenu(drive, "English");
    auto& kept = dynamic_cast<KeptNotifications&>(NotificationCentre::Current());
    // Loading the menu may have scheduled some already; clearing them makes the count below that
    // of the three calls alone.
    kept.Scheduled.clear();
    const LocalTime now = DeviceNow();
    notifications.MorningNotification();
    notifications.WheelNotification();
    notifications.WheelNotification();
    ASSERT_EQ(kept.Scheduled.size(), 3u);
    auto scheduled = kept.Scheduled.begin();
    EXPECT_NEAR(duration<double>(scheduled->second.fireTime - now).count(), duration<double>(delay).count(), 1);
    EXPECT_EQ(scheduled->second.channel, "ChannelID");
    // Steps on to the first wheel notification, due five hours from now. The tolerance of a second
    // covers the time between reading the clock and scheduling.
    EXPECT_NEAR(duration<double>((++scheduled)->second.fireTime - now).count(), duration<double>(hours(5)).count(), 1);
  }
}

}  // namespace
}  // namespace tumbrelin
