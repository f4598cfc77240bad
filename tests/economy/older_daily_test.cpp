/*
 * Plays the older daily reward through on the menu scene: the streak check made at a start, the
 * claim, the doubling by an advert and the llama steps. The tests write saved keys by hand, build
 * the screen so that it starts from them, act on it, and then compare preferences, disk and
 * panels. Days pass by skipping the device clock, and a later visit to the menu is a `Reopen`.
 * Keys have to be in place before the screen is built.
 */
#include "economy/rewards/older_daily.h"

#include <gtest/gtest.h>

#include "core/session/keys.h"
#include "economy/older_menu.h"
#include "foundation/time/world_time_api.h"
#include "support/by_hand.h"

namespace tumbrelin {
namespace {

using namespace std::chrono;

// Times are saved as decimal ticks in a text key, so expected times are compared in that same
// form.
std::string TicksText(LocalTime time) { return std::to_string(WorldTimeAPI::TicksOf(time)); }

TEST(IntroReward, EndsTheStreakAfterThirtySixHoursAwayButNotForAClockSetBack) {
  // Each offset is added to now to give the last time the game was left. So -35h is 35 hours ago
  // and keeps day 3, -37h is past the 36-hour limit and gives day 0, and a positive offset lies in
  // the future. With no stored time the day is 0 as well.
  const std::pair<std::optional<milliseconds>, int> cases[] = {
      {std::nullopt, 0},
      {-35h, 3},
      {-37h, 0},
      // The clock went back since the last start: an hour at the end of summer time, or a day set by hand.
      {1h, 3},
      {30h, 3},
  };
  for (const auto& [since, day] : cases) {
    Driver drive;
    // Read once before the reward runs, because the last check compares the stored time with this
    // exact tick.
    const LocalTime now = DeviceNow();
    SetByHand(Keys::kRewardDay, 3);
    SetByHand(Keys::kDailyReward, 0);
    if (since) SetByHand(Keys::kCheckDeactivateTime, TicksText(now + *since));
    AddIntroReward(Scene::Current().Add("Intro"));
    drive.Wait(0.1f);
    const std::string label = since ? std::to_string(duration_cast<hours>(*since).count()) + " h" : "never";
    EXPECT_EQ(Prefs::Get(Keys::kRewardDay), day) << label;
    // The flag is raised whether the streak ended or not. The menu takes it back to 0 when it
    // opens the panel by itself, as the first `MenuReward` test checks.
    EXPECT_EQ(Prefs::Get(Keys::kDailyReward), 1) << label;
    EXPECT_EQ(Prefs::Get(Keys::kCheckDeactivateTime), TicksText(now)) << label;
  }
}

struct DailyMenu : OlderMenu {
  /// `keys` are set before the menu opens.
  explicit DailyMenu(const std::function<void()>& keys = {}) {
    if (keys) keys();
    Reopen();
  }
  // Builds a new screen and points `reward` at it, so a reference taken from `reward` earlier has
  // to be fetched again after this.
  void Reopen() {
    Object& on = Open();
    reward = AddOlderDailyReward(on, {{-800, 250}, {200, 200}}, on);
    Start();
  }
  // The light is on for the current step alone, and the ticks for the steps before it. For step 2
  // that means light 2 and ticks 0 and 1; for step 0 there is no tick.
  bool Shows(int step) const {
    for (int i = 0; i < MenuReward::kSteps; ++i) {
      if (reward->LightArray[i]->IsActiveSelf() != (i == step) ||
          reward->CorrectArray[i]->IsActiveSelf() != (i < step)) {
        return false;
      }
    }
    return true;
  }
  Ref<MenuReward> reward;
};

TEST(MenuReward, PaysTodaysCoinsOnceCountsThemUpAndWaitsADayOfTheClock) {
  DailyMenu menu([] { SetByHand(Keys::kDailyReward, 1); });
  MenuReward& reward = *menu.reward;
  ASSERT_TRUE(reward.RewardPanel->IsActive()) << "the first opening of a start shows it";
  EXPECT_EQ(Prefs::Get(Keys::kDailyReward), 0);
  EXPECT_TRUE(menu.Shows(0));
  ASSERT_TRUE(reward.ActiveButton->IsActiveSelf());

  const int coins = Prefs::Get(Keys::kCoins), earned = Prefs::Get(Keys::kEarnedCoins), saves = OlderMenu::Saves();
  reward.GetReward();
  // The second call in the same frame has to find the step already claimed; paying again would
  // make it 200.
  reward.GetReward();
  EXPECT_EQ(Prefs::Get(Keys::kCoins), coins + 100);
  EXPECT_EQ(Prefs::Get(Keys::kEarnedCoins), earned + 100);
  EXPECT_GT(OlderMenu::Saves(), saves);
  EXPECT_EQ(Prefs::Get(Keys::kRewardDay), 1);
  EXPECT_EQ(Prefs::Get(Keys::kLastRewardOpen), TicksText(DeviceNow()));
  EXPECT_FALSE(reward.RewardPanel->IsActive());
  EXPECT_TRUE(reward.GetCoinsCanvas->IsActive());
  EXPECT_TRUE(menu.Shows(1));
  menu.drive.Wait(2.5f);
  EXPECT_EQ(reward.CoinsText->Value(), "+100");

  // The doubling: one advert for a double tap, and one payment for two grants.
  reward.BonusButton();
  reward.BonusButton();
  EXPECT_EQ(menu.advert->shown, 1);
  EXPECT_FALSE(reward.GetCoinsCanvas->IsActive());
  menu.CloseAdvert();
  // The sum stays at 100 for the day plus 100 for the doubling; a second grant that paid would
  // make it 300.
  SetByHand(Keys::Reward("X2CoinsGift"), 1);
  menu.drive.Wait(0.1f);
  EXPECT_EQ(Prefs::Get(Keys::kCoins), coins + 200);

  // The skips add up to one minute short of 24 hours, then one minute past. The second check has
  // no `Reopen`, so the open screen must notice by itself that the reward is due.
  OlderMenu::Device().Skip(24h - 1min);
  menu.Reopen();
  EXPECT_FALSE(menu.reward->ActiveButton->IsActiveSelf());
  EXPECT_TRUE(menu.reward->DisableButton->IsActiveSelf());
  OlderMenu::Device().Skip(2min);
  menu.drive.Wait(0.1f);
  EXPECT_TRUE(menu.reward->ActiveButton->IsActiveSelf()) << "due at the same time the next day, not at midnight";
  EXPECT_FALSE(menu.reward->RewardPanel->IsActive()) << "only a start opens it by itself";
}

TEST(MenuReward, TheCoinsTheStepAndTheTimerReachTheDiskInTheSameWrite) {
  DailyMenu menu([] { SetByHand(Keys::kDailyReward, 1); });
  const int coins = Prefs::Get(Keys::kCoins);
  menu.drive.Tap("RewardPanel/Panel/ActiveButton");
  // What a kill leaves now is what the next launch restores: the day's coins with what stops them being paid again.
  EXPECT_EQ(OnDisk(Keys::kCoins.name), coins + 100);
  EXPECT_EQ(OnDisk(Keys::kRewardDay.name), 1);
  EXPECT_EQ(TextOnDisk(Keys::kLastRewardOpen.name), TicksText(DeviceNow()));

  // The doubling is paid and saved as the advert grants it, whether or not the screen is still there to see it.
  menu.drive.Wait(1);
  menu.reward->BonusButton();
  menu.drive.Wait(0.1f);
  Scene::Current().Find("Older")->Destroy();
  // The canvas has to be gone before the advert closes, so that the grant arrives with no screen
  // to receive it.
  menu.drive.Wait(0.1f);
  // `exchange` empties `close` before the call, so this callback cannot be run a second time.
  std::exchange(menu.advert->close, {})();
  menu.drive.Wait(0.1f);
  EXPECT_EQ(OnDisk(Keys::kCoins.name), coins + 200);
}

TEST(MenuReward, ReleasesTheLlamasOnStepsFourAndFiveAndThenStartsAgain) {
  // Steps count from 0, so a stored 3 is the fourth. The opening flag is not set here, which is
  // why the panel is opened by its button.
  DailyMenu menu([] { SetByHand(Keys::kRewardDay, 3); });
  const int coins = Prefs::Get(Keys::kCoins);
  menu.drive.Tap("OpenRewardCanvas");
  menu.drive.Tap("RewardPanel/Panel/ActiveButton");
  EXPECT_TRUE(menu.reward->LlamaCanvas->IsActive());
  EXPECT_TRUE(menu.reward->Llama1->IsActive());
  EXPECT_EQ(Prefs::Get(Keys::kRewardDay), 4);
  EXPECT_EQ(Prefs::Get(Keys::kCoins), coins);
  menu.reward->ClosePresentCanvas();

  OlderMenu::Device().Skip(25h);
  menu.Reopen();
  menu.reward->GetReward();
  EXPECT_FALSE(menu.reward->Llama1->IsActive());
  EXPECT_TRUE(menu.reward->Llama2->IsActive());
  // Step 4 is the last, so claiming it wraps the stored step to 0 instead of moving on to 5.
  EXPECT_EQ(Prefs::Get(Keys::kRewardDay), 0);
  EXPECT_TRUE(menu.Shows(0));
}

TEST(MenuReward, AStepThatDoesNotExistStartsAgainAndARatingRequestTakesTheOpening) {
  // These values lie outside steps 0 to 4. They are shown and paid as step 0: 100 coins, with step
  // 1 stored next.
  for (int stored : {-1, 5, 1000}) {
    DailyMenu menu([stored] {
      SetByHand(Keys::kRewardDay, stored);
      SetByHand(Keys::kDailyReward, 1);
      SetByHand(Keys::kRateCount, 2);
    });
    EXPECT_FALSE(menu.reward->RewardPanel->IsActive()) << stored;
    EXPECT_TRUE(menu.Shows(0)) << stored;
    const int coins = Prefs::Get(Keys::kCoins);
    menu.reward->GetReward();
    EXPECT_EQ(Prefs::Get(Keys::kCoins), coins + 100) << stored;
    EXPECT_EQ(Prefs::Get(Keys::kRewardDay), 1) << stored;
  }
}

}  // namespace
}  // namespace tumbrelin
