/*
 * Checks the small parts that the older reward screens share: the timer that waits from a saved
 * start, the coin counter that climbs to an amount, and the shower of coins. The timer is given
 * its times as arguments, so its tests need no moving clock. The counter and the shower run over
 * frames and need a `Driver` to turn them.
 */
#include "economy/rewards/older_rewards.h"

#include <gmock/gmock.h>

#include "drive/driver.h"
#include "engine/objects/scene.h"
#include "engine/physics/body.h"
#include "engine/runtime.h"
#include "foundation/time/world_time_api.h"
#include "support/by_hand.h"

namespace tumbrelin {
namespace {

using namespace std::chrono;

constexpr LocalTime kNine = local_days(2026y / 6 / 1) + 9h;
const StringKey kKey{"lastCheastopen"};

TEST(TickTimer, IsReadyAfterItsWaitOrWhenItsStartCannotBeTrusted) {
  Runtime runtime;
  // The wait is in milliseconds: 30 * 60 * 1000 is half an hour, and the checks stand 100 ms
  // either side of it.
  TickTimer timer{.WaitTime = 30 * 60 * 1000};
  timer.Start(kKey, kNine);
  EXPECT_EQ(Prefs::Get(kKey), std::to_string(WorldTimeAPI::TicksOf(kNine)));
  EXPECT_FALSE(timer.IsCheastReddy(kNine + 29min + 59900ms));
  EXPECT_TRUE(timer.IsCheastReddy(kNine + 30min + 100ms));
  // A clock set back before the start wraps the difference: ready at once.
  EXPECT_TRUE(timer.IsCheastReddy(kNine - 1min));

  // Text that is not wholly a number gives 0, so "12x" is not read as 12. A start of 0 lies so far
  // back that the wait is long over.
  for (const char* stored : {"", "abc", "12x"}) {
    SetByHand(kKey, stored);
    timer.Read(kKey);
    timer.Parse();
    EXPECT_EQ(timer.lastCheastopen, 0u) << stored;
    EXPECT_TRUE(timer.IsCheastReddy(kNine)) << stored;
  }
}

TEST(TickTimer, CountsDownInHoursOfTheDayAndNeverBelowZero) {
  const TickTimer timer{.WaitTime = 48 * 3600 * 1000.f, .lastCheastopen = WorldTimeAPI::TicksOf(kNine)};
  // The hours are what is left after whole days. After 22 of 48 hours, 26 remain and the text says
  // "2H". Minutes and seconds take two digits, hours do not.
  const std::pair<milliseconds, std::string> cases[] = {
      {48h - (1h + 2min + 3s), "1H 02M 03Sec"},
      {48h - (2h + 5min + 9s), "2H 05M 09Sec"},
      {22h, "2H 00M 00Sec"},
      {48h, "0H 00M 00Sec"},
      {100h, "0H 00M 00Sec"},
      // Its start lies ahead: a clock set back. It is ready, and shows nothing to wait for.
      {-5h, "0H 00M 00Sec"},
  };
  for (const auto& [since, text] : cases) EXPECT_EQ(timer.CountdownText(kNine + since), text) << since.count();
}

TEST(CoinCountUp, RisesTickByTickAndSettlesOnTheAmount) {
  Driver drive;
  Object& owner = Scene::Current().Add("Screen");
  Text& text = owner.Add<Text>();
  // The counter is no component, so this holder calls `Follow` on each frame to move the number
  // and its text.
  struct Holder : Component {
    CoinCountUp countUp;
    int target = 0;
    Ref<Text> text;
    void OnFrame() override { countUp.Follow(target, text.Get()); }
  };
  Holder& holder = owner.Add<Holder>();
  holder.text = text;
  holder.target = 617;
  holder.countUp.Style = {.steps = 18, .pitchStep = 0.05f, .smoothTime = 0.3f, .truncated = true, .beyond = 1};
  holder.countUp.PlayCount(holder);
  drive.Wait(0.1f);
  EXPECT_GT(holder.countUp.MyCoins, 0);
  EXPECT_LT(holder.countUp.MyCoins, 617);
  drive.Wait(3);
  EXPECT_EQ(holder.countUp.MyCoins, 617);
  EXPECT_EQ(text.Value(), "617");
  // There are 18 ticks and the first sounds at pitch 1, so 17 rises of 0.05 end at 1.85.
  EXPECT_NEAR(holder.countUp.CoinPitch, 1 + 17 * 0.05f, 1e-4f);
}

TEST(GiftCoinsSpawner, EachEnablingThrowsThirtyCoinsUpInAFan) {
  Driver drive;
  int coins = 0;
  Object& spawner = Scene::Current().Add("Shower");
  // Switched off before the spawner is added, so that the loop below makes both of its enablings.
  spawner.SetActive(false);
  GiftCoinsSpawner& shower = spawner.Add<GiftCoinsSpawner>();
  std::vector<Ref<Object>> thrown;
  shower.CoinPrefab = [&](Object& coin) {
    ++coins;
    // Without gravity the velocity keeps the direction of the throw, which the last check compares
    // with the coin's own up.
    coin.With<Body>(BodySettings{.gravityScale = 0});
    coin.Add<GiftCoinsBody>();
    thrown.push_back(coin);
  };
  for (int time = 0; time < 2; ++time) {
    spawner.SetActive(true);
    drive.Wait(1.2f);
    spawner.SetActive(false);
  }
  // Two enablings of 30 coins each; a spawner that threw just the first time would stop at 30.
  EXPECT_EQ(coins, 60);
  for (const Ref<Object>& coin : thrown) {
    EXPECT_LE(std::abs(coin->Rotation()), 35.01f);
    EXPECT_GT(Dot(coin->Require<Body>().Velocity(), coin->Up()), 0);
  }
}

}  // namespace
}  // namespace tumbrelin
