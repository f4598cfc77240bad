/*
 * Tests the daily gift chest: when it is due, what it pays, how it counts down and how its advert
 * bonus is granted. The Menu fixture starts the game at a fixed hour and stores the last opening
 * before the chest is built, so the time left can be worked out exactly. The bonus runs through
 * OlderBonus, where a screen requests a kind and later collects the grant. Two tests also look at
 * what has been saved, because coins and timer have to survive a restart together.
 */
#include "economy/rewards/gift_chest.h"

#include <gmock/gmock.h>

#include "core/session/keys.h"
#include "drive/driver.h"
#include "economy/older_menu.h"
#include "economy/rewards/older_bonus.h"
#include "engine/objects/scene.h"
#include "engine/time/clock.h"
#include "foundation/time/world_time_api.h"
#include "support/by_hand.h"

namespace tumbrelin {
namespace {

using namespace std::chrono;

// A fixed start keeps the countdown texts the same whatever the real time is.
constexpr UtcTime kNineOClock = sys_days(2026y / 6 / 1) + 9h;

/// The driver's game at nine o'clock with a chest on a menu of its own.
struct Menu {
  explicit Menu(std::optional<UtcTime> opened) : drive({.now = kNineOClock}) {
    // The key holds the opening as local time ticks written out as text. Without an opening it
    // stays unset, which makes the chest due.
    if (opened) SetByHand(Keys::kLastCheastopen, std::to_string(WorldTimeAPI::TicksOf(ToLocalTime(*opened))));
    Object& canvas = AddCanvas(Scene::Current(), "Menu");
    chest = AddGiftChest(canvas, {{0, 0}, {260, 260}}, canvas);
    drive.Wait(0.1f);
  }
  bool Shows(std::string_view name) { return chest->Self().Parent()->At(name).IsActive(); }

  Driver drive;
  Ref<TimeController> chest;
};

TEST(TimeController, OpensOnceADayForCoinsCountedUpAndThenCountsDown) {
  Menu menu(std::nullopt);
  EXPECT_TRUE(menu.chest->IsActive);
  EXPECT_TRUE(menu.chest->Gift->IsActive());
  EXPECT_FALSE(menu.chest->GiftTimer->Self().IsActive()) << "a due chest shows no countdown";

  const int coins = Prefs::Get(Keys::kCoins), earned = Prefs::Get(Keys::kEarnedCoins);
  // Two presses in one frame pay once.
  menu.chest->GiftButton();
  menu.chest->GiftButton();
  const int paid = Prefs::Get(Keys::kCoins) - coins;
  EXPECT_THAT(paid, testing::AllOf(testing::Ge(500), testing::Le(749)));
  EXPECT_EQ(paid, menu.chest->RandomCoins);
  // The gift adds to the coins but is not counted among the earned ones.
  EXPECT_EQ(Prefs::Get(Keys::kEarnedCoins), earned);
  EXPECT_TRUE(menu.chest->GiftCanvas->IsActive());
  // Gives the count-up time to reach the full sum before its text is compared.
  menu.drive.Wait(3);
  EXPECT_EQ(menu.chest->CountUp.MyCoins, paid);
  EXPECT_EQ(menu.chest->CoinsText->Value(), "+" + std::to_string(paid));
  menu.drive.Tap("GiftCanvas/Panel/CloseGiftCanvas");
  EXPECT_FALSE(menu.chest->GiftCanvas->IsActive());
  EXPECT_FALSE(menu.chest->Gift->IsActive());
  EXPECT_TRUE(menu.chest->GiftTimer->Self().IsActive());
  // A little over three seconds have passed since the opening, and the remainder is cut to whole
  // seconds: 24 hours less 3.1 seconds shows as 23H 59M 56Sec.
  EXPECT_EQ(menu.chest->GiftTimer->Value(), "23H 59M 56Sec");

  auto& device = static_cast<GameTimeClock&>(Clock::Current());
  // With the three seconds already gone, the chest is still several seconds short of due. The skip
  // of 10 seconds below takes it past the full day.
  device.Skip(24h - 10s);
  menu.drive.Wait(0.1f);
  EXPECT_FALSE(menu.chest->Gift->IsActive());
  device.Skip(10s);
  menu.drive.Wait(0.1f);
  EXPECT_TRUE(menu.chest->Gift->IsActive());
}

TEST(TimeController, ShowsTheTimeLeftAndIsDueAtOnceOnAClockSetBack) {
  {
    // Opened 21h 54min 50.5s ago, which leaves 2h 5min 9.5s. The spare half second absorbs the
    // fixture's wait of 0.1, so the text still reads 09.
    Menu waiting(kNineOClock - (24h - (2h + 5min + 9s + 500ms)));
    EXPECT_FALSE(waiting.chest->Gift->IsActive());
    EXPECT_EQ(waiting.chest->GiftTimer->Value(), "2H 05M 09Sec");
  }
  // An opening three hours ahead of the clock makes the chest due, where plain subtraction would
  // ask for a wait of 27 hours.
  Menu setBack(kNineOClock + 3h);
  EXPECT_TRUE(setBack.chest->Gift->IsActive());
  EXPECT_FALSE(setBack.chest->GiftTimer->Self().IsActive());
}

TEST(TimeController, SavesItsCoinsWithItsTimerAndPaysItsBonusOnceAsTheAdvertGrantsIt) {
  OlderMenu menu;
  Object& on = menu.Open();
  Ref<TimeController> chest = AddGiftChest(on, {{0, 0}, {260, 260}}, on);
  menu.Start();
  const int before = Prefs::Get(Keys::kCoins);
  chest->GiftButton();
  const int after = before + chest->RandomCoins;
  // Read without a frame in between. If the coins were on disk without the opening time, a restart
  // would find the chest due and pay again.
  EXPECT_EQ(OnDisk(Keys::kCoins.name), after);
  EXPECT_EQ(TextOnDisk(Keys::kLastCheastopen.name), Prefs::Get(Keys::kLastCheastopen));
  chest->BonusButton();
  EXPECT_FALSE(chest->GiftCanvas->IsActive());
  EXPECT_EQ(Prefs::Get(Keys::kRewardName), "X2CoinsGiftReward");
  menu.CloseAdvert();
  // The bonus is the same sum once more, and it is on disk as soon as the advert closes.
  EXPECT_EQ(OnDisk(Keys::kCoins.name), after + chest->RandomCoins);
  // Gives the chest some frames in which it could pay a second time; the total must not move.
  menu.drive.Wait(0.2f);
  EXPECT_EQ(Prefs::Get(Keys::kCoins), after + chest->RandomCoins);
}

TEST(OlderBonus, AGrantOfAKindThatTwoScreensShareIsPaidByTheScreenThatAskedLast) {
  Menu menu(std::nullopt);
  menu.chest->GiftButton();
  // The chest asks, its advert closes unwatched, and another screen then asks for the same kind.
  menu.chest->BonusButton();
  Object& other = Scene::Current().Add("OtherScreen");
  // The later request for the same kind replaces the chest's, so the grant set by hand below
  // belongs to this object.
  OlderBonus::Request(TimeController::kBonusKind, other, {});
  const int coins = Prefs::Get(Keys::kCoins);
  SetByHand(Keys::Reward(TimeController::kBonusKind), 1);
  menu.drive.Wait(0.1f);
  EXPECT_EQ(Prefs::Get(Keys::kCoins), coins) << "the chest's own request was not the one granted";
  // Asking also takes the grant, which is why the same question fails right after.
  EXPECT_TRUE(OlderBonus::Granted(other, TimeController::kBonusKind));
  EXPECT_FALSE(OlderBonus::Granted(other, TimeController::kBonusKind)) << "once";
}

}  // namespace
}  // namespace tumbrelin
