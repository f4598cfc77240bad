#include "economy/rewards/older_wheel.h"

#include <gmock/gmock.h>

#include "core/session/keys.h"
#include "drive/driver.h"
#include "economy/rewards/fortune_wheel.h"
#include "engine/objects/scene.h"
#include "engine/time/clock.h"

namespace tumbrelin {
namespace {

using namespace std::chrono;

struct Menu {
  Menu() {
    // The menu, for the achievements that it keeps.
    drive.Load("MenuScene");
    Object& canvas = AddCanvas(Scene::Current(), "Menu");
    wheel = AddOlderWheel(canvas, {{-700, 300}, {200, 200}}, canvas);
    drive.Wait(0.1f);
  }
  Driver drive;
  Ref<FortuneWheelManager> wheel;
};

TEST(FortuneWheelManager, SpinsOnceWhenDuePaysWhereItStopsAndIsDueAgainFiveHoursLater) {
  Menu menu;
  FortuneWheelManager& wheel = *menu.wheel;
  EXPECT_EQ(Prefs::Get(Keys::kLastSpinWheel), "0");
  ASSERT_TRUE(wheel.SpinBonusButton->IsActive());
  menu.drive.Tap("SpinBonusButton");
  ASSERT_TRUE(wheel.SpinCanvas->IsActive());

  const int coins = Prefs::Get(Keys::kCoins), earned = Prefs::Get(Keys::kEarnedCoins);
  wheel.TurnWheel();
  wheel.TurnWheel();
  EXPECT_FALSE(wheel.SpinBonusButton->IsActive());
  EXPECT_FALSE(wheel.CloseButton->IsActive());
  menu.drive.Wait(2);
  EXPECT_TRUE(wheel.DisableGoButton->IsActive());
  EXPECT_EQ(Prefs::Get(Keys::kCoins), coins);
  menu.drive.Wait(2.5f);
  const int prize = Prefs::Get(Keys::kCoins) - coins;
  EXPECT_THAT(FortuneWheel::kSectorPrizes, testing::Contains(prize));
  EXPECT_EQ(prize, wheel.GiveAwardByAngle());
  EXPECT_EQ(Prefs::Get(Keys::kEarnedCoins), earned + prize);
  EXPECT_FALSE(wheel.SpinCanvas->IsActive());
  EXPECT_TRUE(wheel.CoinsWinCanvas->IsActive());
  menu.drive.Wait(2);
  EXPECT_EQ(wheel.CoinsText->Value(), "+" + std::to_string(prize));
  menu.drive.Tap("CoinsWinCanvas/Panel/CloseGiftCanvas");
  EXPECT_FALSE(wheel.CoinsWinCanvas->IsActive());

  auto& device = static_cast<GameTimeClock&>(Clock::Current());
  device.Skip(5h - 1min);
  menu.drive.Wait(0.1f);
  EXPECT_FALSE(wheel.SpinBonusButton->IsActive());
  device.Skip(2min);
  menu.drive.Wait(0.1f);
  EXPECT_TRUE(wheel.SpinBonusButton->IsActive());
}

TEST(FortuneWheelManager, PaysItsBonusOnceAndTheTopPrizeUnlocksItsAchievement) {
  Menu menu;
  FortuneWheelManager& wheel = *menu.wheel;
  wheel.RewardCoins(1000);
  EXPECT_EQ(Prefs::Get(Keys::Achive(11)), 1);
  const int coins = Prefs::Get(Keys::kCoins);
  wheel.BonusButton();
  EXPECT_EQ(Prefs::Get(Keys::kRewardName), "X2SpinReward");
  for (int grant = 0; grant < 2; ++grant) {
    Prefs::Set(Keys::Reward("X2Spin"), 1);
    menu.drive.Wait(0.1f);
  }
  EXPECT_EQ(Prefs::Get(Keys::kCoins), coins + 1000);
}

}  // namespace
}  // namespace tumbrelin
