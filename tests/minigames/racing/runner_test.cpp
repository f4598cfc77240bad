#include <gmock/gmock.h>

#include "minigames/racing/runner/player_script.h"
#include "minigames/racing/runner/run_game_controller.h"
#include "support/rounds.h"

namespace tumbrelin {
namespace {

using enum Seat;

RunGameController& Game() { return RoundController::Current<RunGameController>(); }
PlayerScript& Runner(Seat seat) { return PlayerOf<PlayerScript>(seat); }

struct Out {
  Seat seat;
  bool finished;
  bool sameFrame = false;  ///< With the one before.
};

TEST(RunnerPlaces, FinishersWinTheDeadArePlacedByTheirOrderAndTheLastRunnerAfterThem) {
  const struct {
    MatchMode mode;
    std::vector<Out> outs;
    Points points;
    std::vector<Seat> winners;
  } cases[] = {
      {MatchMode::Tournament, {{Green, true}, {Red, false}, {Blue, false}}, {0, 1, 3, 2}, {Green}},
      {MatchMode::Tournament, {{Red, false}, {Blue, false}, {Green, false}}, {0, 1, 2, 3}, {Yellow}},
      // The last two gone in one frame: a tie only while nobody has finished.
      {MatchMode::Tournament, {{Red, false}, {Blue, false}, {Green, false}, {Yellow, false, true}}, {0, 0, 0, 0}, {}},
      {MatchMode::Tournament, {{Red, true}, {Blue, false}, {Green, false}, {Yellow, false, true}}, {3, 0, 1, 2}, {Red}},
      {MatchMode::Quick, {{Blue, true}}, {0, 0, 0, 0}, {Blue}},
      {MatchMode::Quick, {{Red, false}, {Blue, false}, {Green, false}}, {0, 0, 0, 0}, {Yellow}},
  };
  for (const auto& [mode, outs, points, winners] : cases) {
    SCOPED_TRACE(testing::PrintToString(points));
    Driver drive;
    StartRound(drive, "SampleScene", {.humans = 4, .bots = false, .mode = mode});
    for (const Out& out : outs) {
      if (!out.sameFrame) drive.Wait(0.02f);
      if (out.finished) {
        Game().AddNameWinner(out.seat);
      } else {
        Game().AddNameLuser(out.seat);
      }
    }
    drive.Wait(0.02f);
    ASSERT_TRUE(Game().IsGameOver());
    EXPECT_EQ(ShownWinners(), winners);
    EXPECT_EQ(IsShown("GameOverTie"), winners.empty());
    EXPECT_EQ(RoundPoints(), points);
  }
}

TEST(RunnerPlaces, TheEndPanelOpensTwoSecondsAfterTheEndInAQuickGameAndInASeries) {
  for (const MatchMode mode : {MatchMode::Quick, MatchMode::Tournament}) {
    SCOPED_TRACE(static_cast<int>(mode));
    Driver drive;
    StartRound(drive, "SampleScene", {.humans = 4, .bots = false, .mode = mode});
    for (Seat seat : {Red, Blue, Green}) Game().AddNameLuser(seat);
    drive.Wait(Time::kFrame);
    ASSERT_TRUE(Game().IsGameOver());
    const Object& panel = *Game().EndGame[mode == MatchMode::Quick ? 0 : 1];
    drive.Wait(2 - 2 * Time::kFrame);
    EXPECT_FALSE(panel.IsActive());
    drive.Wait(2 * Time::kFrame);
    EXPECT_TRUE(panel.IsActive());
  }
}

TEST(RunnerFlips, TurnGravityOverAHumanHarderThanABotAndNotDuringABoost) {
  Driver drive;
  StartRound(drive, "SampleScene", {.humans = 1});
  Runner(Red).PressButton();
  EXPECT_EQ(Runner(Red).NumCount, 1);
  EXPECT_FLOAT_EQ(Runner(Red).MyGravety, -PlayerScript::kGravity);
  Runner(Red).PressButton();
  EXPECT_FLOAT_EQ(Runner(Red).MyGravety, PlayerScript::kGravity);
  Runner(Blue).AiPlayerJump();
  EXPECT_FLOAT_EQ(Runner(Blue).MyGravety, -PlayerScript::kBotGravity);

  // During a boost there is no turning over.
  Runner(Red).IsSpeedUp = 1;
  Runner(Red).PressButton();
  EXPECT_EQ(Runner(Red).NumCount, 0);
  EXPECT_FLOAT_EQ(Runner(Red).MyGravety, PlayerScript::kGravity);
}

TEST(RunnerRounds, NothingIsDeadlyAtFirstTheIdleHumanLosesAndEveryBotWinsSometimes) {
  PerSeat<int> wins{};
  for (const char* scene : {"SampleScene", "RunMap2", "RunMap3", "RunMap4"}) {
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
      SCOPED_TRACE(std::string(scene) + " " + std::to_string(seed));
      Driver drive({.seed = seed});
      LoadRound(drive, scene, {.mode = MatchMode::Tournament});
      drive.Wait(1.7f);
      for (Seat seat : kSeats) EXPECT_FALSE(Runner(seat).IsOut()) << NameOf(seat);
      ASSERT_TRUE(drive.Until("GameOverPanel", 60));
      for (Seat winner : ShownWinners()) ++wins[winner];
    }
  }
  for (Seat bot : {Blue, Green, Yellow}) EXPECT_GT(wins[bot], 0) << NameOf(bot);
  EXPECT_LE(wins[Red], 2);
}

}  // namespace
}  // namespace tumbrelin
