/*
 * Builds nine bare wintry rounds and loads them one after another through a single driver, to
 * check that the frozen map count rises once for each different map played alone and that the
 * ninth unlocks the achievement. The constructor must register the maps before Play can load one
 * by name. The count lives in Prefs and carries over from load to load.
 */
#include <gmock/gmock.h>

#include "minigames/kit/round_kit.h"
#include "support/rounds.h"

namespace tumbrelin {
namespace {

constexpr int kWintryMaps = 9;

std::string MapName(int number) { return fmt::format("Frost{}", number); }

/// Nine bare wintry maps, as a game with many of them would build them.
class FrozenMaps : public testing::Test {
 protected:
  FrozenMaps() {
    for (int number = 1; number <= kWintryMaps; ++number) {
      Scenes::Register({MapName(number), [](Scene& scene) {
                          RoundKit kit(scene, {.game = "sumo", .goal = "sumo.goal", .music = "dojo", .wintry = true});
                          kit.AddController<LastStandingController>();
                          kit.AddPlayers({CornerPlaces({2, 1})},
                                         [](Object& object, Seat) -> SeatPlayer& { return object.Add<SeatPlayer>(); });
                        }});
    }
  }

  void Play(int number, Match match = {}) {
    LoadRound(drive, MapName(number), match);
    // A tenth of a second is enough for a map to count; the round need not be finished.
    drive.Wait(0.1f);
  }

  static bool Unlocked() { return Prefs::IsSet(Keys::Achive(9)); }

  Driver drive;
};

TEST_F(FrozenMaps, NineDifferentMapsPlayedAloneUnlockTheAchievementAndARepeatCountsOnce) {
  Play(1);
  Play(1);
  EXPECT_EQ(Prefs::Get(Keys::kFrozenMapCount), 1);
  Play(2, {.humans = 2});
  EXPECT_EQ(Prefs::Get(Keys::kFrozenMapCount), 1) << "two humans do not count";
  // Map 2 comes round again because its game with two humans left no mark. The loop stops before
  // map 9, so the count is 8, one short of the unlock.
  for (int number = 2; number < kWintryMaps; ++number) Play(number);
  EXPECT_EQ(Prefs::Get(Keys::kFrozenMapCount), kWintryMaps - 1);
  EXPECT_FALSE(Unlocked());
  Play(kWintryMaps);
  EXPECT_TRUE(Unlocked());
}

}  // namespace
}  // namespace tumbrelin
