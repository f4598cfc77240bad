#include <gmock/gmock.h>

#include "minigames/kit/round_controller.h"
#include "support/rounds.h"

namespace tumbrelin {
namespace {

using enum Seat;

constexpr float kLongest = 240;  // seconds of play before a round must have ended or offered its end
constexpr int kSeeds = 3;

/// Rounds that seats who never move on, or a fight that nobody wins, used to hold open for ever.
struct Stall {
  std::string scene;
  Match match;
  int gameMode = 0;  // a race's laps, or its knock-out
  bool pressing = false;
};

class StalledRound : public testing::TestWithParam<Stall> {};

TEST_P(StalledRound, EndsOrOffersItsEndAndTheOfferPlacesThoseWhoPlayedFirst) {
  const Stall& stall = GetParam();
  for (int seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE(seed);
    Driver drive({.seed = static_cast<std::uint64_t>(seed)});
    drive.Set(Keys::kGameMode, stall.gameMode);
    StartRound(drive, stall.scene, stall.match);
    if (stall.pressing) drive.Monkey(MonkeyMode::Seats);
    ASSERT_TRUE(drive.Until("GameOverPanel|EndGameCanvas", kLongest));
    ASSERT_TRUE(PlayToGameOver(drive, 1));
    if (stall.match.bots && !stall.pressing) {
      // The humans never touched their controls: the bots, who raced, come first.
      const Points points = RoundPoints();
      EXPECT_GT(std::min(points[Index(Green)], points[Index(Yellow)]),
                std::max(points[Index(Red)], points[Index(Blue)]));
    }
  }
}

const Stall kStalls[] = {
    {"RaceMap1", {2, true, MatchMode::Tournament}},
    {"RaceMap5", {2, true, MatchMode::Tournament}, 1},
    {"RaceMap3", {2, true, MatchMode::Board}},
    {"RaceMap7", {4, false, MatchMode::Tournament}, 0, true},
    {"TankMap14", {4, false, MatchMode::Tournament}, 0, true},
    {"PrisonGame", {4, false, MatchMode::Tournament}, 0, true},
};

INSTANTIATE_TEST_SUITE_P(, StalledRound, testing::ValuesIn(kStalls), [](const auto& info) {
  const Stall& stall = info.param;
  return stall.scene + (stall.gameMode ? "KnockOut" : "") + (stall.pressing ? "Pressing" : "Idle");
});

}  // namespace
}  // namespace tumbrelin
