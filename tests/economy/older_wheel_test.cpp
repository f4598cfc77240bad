#include "economy/rewards/older_wheel.h"

#include <gmock/gmock.h>

#include "core/session/keys.h"
#include "economy/older_menu.h"
#include "economy/rewards/fortune_wheel.h"
#include "engine/objects/scene.h"

namespace tumbrelin {
namespace {

using namespace std::chrono;

/// The menu, for the achievements that it keeps, with the wheel on it.
struct Menu : OlderMenu {
  Menu() {
    Object& canvas = Open();
    wheel = AddOlderWheel(canvas, {{-700, 300}, {200, 200}}, canvas);
    Start();
  }
  Ref<FortuneWheelManager> wheel;
};

TEST(FortuneWheelManager, SpinsOnceWhenDuePaysAsItStartsWhatItStopsAtAndIsDueAgainFiveHoursLater) {
  Menu menu;
  FortuneWheelManager& wheel = *menu.wheel;
  EXPECT_EQ(Prefs::Get(Keys::kLastSpinWheel), "0");
  ASSERT_TRUE(wheel.SpinBonusButton->IsActive());
  menu.drive.Tap("SpinBonusButton");
  ASSERT_TRUE(wheel.SpinCanvas->IsActive());

  const int coins = Prefs::Get(Keys::kCoins), earned = Prefs::Get(Keys::kEarnedCoins), saves = OlderMenu::Saves();
  wheel.TurnWheel();
  wheel.TurnWheel();
  EXPECT_FALSE(wheel.SpinBonusButton->IsActive());
  EXPECT_FALSE(wheel.CloseButton->IsActive());
  // The spin and its prize are saved together as it starts, so a game that ends while it turns loses neither.
  const int prize = Prefs::Get(Keys::kCoins) - coins;
  EXPECT_EQ(OlderMenu::Saves(), saves + 1);
  EXPECT_NE(Prefs::Get(Keys::kLastSpinWheel), "0");
  menu.drive.Wait(2);
  EXPECT_TRUE(wheel.DisableGoButton->IsActive());
  EXPECT_FALSE(wheel.CoinsWinCanvas->IsActive());
  menu.drive.Wait(2.5f);
  EXPECT_EQ(Prefs::Get(Keys::kCoins), coins + prize);
  EXPECT_THAT(FortuneWheel::kSectorPrizes, testing::Contains(prize));
  EXPECT_EQ(prize, wheel.GiveAwardByAngle());
  EXPECT_EQ(Prefs::Get(Keys::kEarnedCoins), earned + prize);
  EXPECT_FALSE(wheel.SpinCanvas->IsActive());
  EXPECT_TRUE(wheel.CoinsWinCanvas->IsActive());
  menu.drive.Wait(2);
  EXPECT_EQ(wheel.CoinsText->Value(), "+" + std::to_string(prize));
  menu.drive.Tap("CoinsWinCanvas/Panel/CloseGiftCanvas");
  EXPECT_FALSE(wheel.CoinsWinCanvas->IsActive());

  auto& device = OlderMenu::Device();
  device.Skip(5h - 1min);
  menu.drive.Wait(0.1f);
  EXPECT_FALSE(wheel.SpinBonusButton->IsActive());
  device.Skip(2min);
  menu.drive.Wait(0.1f);
  EXPECT_TRUE(wheel.SpinBonusButton->IsActive());
}

TEST(FortuneWheelManager, PaysItsBonusOnceWhenTheAdvertGrantsItAndTheTopPrizeUnlocksItsAchievement) {
  Menu menu;
  FortuneWheelManager& wheel = *menu.wheel;
  // Every sector in turn, until the top prize comes up.
  for (int spin = 0; spin < 200 && Prefs::Get(Keys::Achive(11)) == 0; ++spin) {
    wheel.TurnWheel();
    menu.drive.Wait(5);
    wheel.CloseGiftCanvas();
    OlderMenu::Device().Skip(6h);
  }
  EXPECT_EQ(wheel.CurCoins, 1000);
  EXPECT_EQ(Prefs::Get(Keys::Achive(11)), 1);
  const int coins = Prefs::Get(Keys::kCoins), saves = OlderMenu::Saves();
  wheel.BonusButton();
  EXPECT_EQ(Prefs::Get(Keys::kRewardName), "X2SpinReward");
  menu.CloseAdvert();
  // Paid and saved as the advert grants it, and once.
  EXPECT_EQ(Prefs::Get(Keys::kCoins), coins + 1000);
  EXPECT_GT(OlderMenu::Saves(), saves);
  menu.drive.Wait(0.2f);
  EXPECT_EQ(Prefs::Get(Keys::kCoins), coins + 1000);
}

}  // namespace
}  // namespace tumbrelin
