/*
 * Checks the runner game from both ends: rounds whose outcome is dictated by reporting seats to
 * the controller, and rounds that are really run on the four courses. The dictated ones cover
 * points, ties and the delay of the end panel. In the real ones bots run by themselves, while Red
 * either stands idle or is played by WatchTheWayAsRed, which looks ahead with physics queries and
 * presses the button. Each case builds a new Driver, so rounds do not influence one another.
 */
#include <gmock/gmock.h>

#include "minigames/racing/runner/player_script.h"
#include "minigames/racing/runner/run_game_controller.h"
#include "minigames/racing/runner/runner_tags.h"
#include "support/rounds.h"

namespace tumbrelin {
namespace {

using enum Seat;

RunGameController& Game() { return RoundController::Current<RunGameController>(); }
PlayerScript& Runner(Seat seat) { return PlayerOf<PlayerScript>(seat); }

// One seat leaving the round, as a finisher or as a dead runner; the order of these in a case is
// the order in which they are reported.
struct Out {
  Seat seat;
  bool finished;
  bool sameFrame = false;  ///< With the one before.
};

TEST(RunnerPlaces, FinishersWinTheDeadArePlacedByTheirOrderAndTheLastRunnerAfterThem) {
  const struct {
    MatchMode mode;
    std::vector<Out> outs;
    // In seat order: Red, Blue, Green, Yellow. In the first case Green finishes for 3, Red dies
    // first for 0 and Blue next for 1. Yellow, still running, ranks above the dead with 2.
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
      // The wait puts this report into a later frame than the one before. Without it both fall
      // into the same frame, which is what makes a tie possible.
      if (!out.sameFrame) drive.Wait(0.02f);
      if (out.finished) {
        Game().AddNameWinner(out.seat);
      } else {
        Game().AddNameLuser(out.seat);
      }
    }
    // The end is looked for only after time has moved on, so that reports from one frame are
    // judged together.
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
    // With three of the four dead, the round is decided without anyone finishing.
    for (Seat seat : {Red, Blue, Green}) Game().AddNameLuser(seat);
    drive.Wait(Time::kFrame);
    ASSERT_TRUE(Game().IsGameOver());
    // The quick game and the series have separate panels, at index 0 and 1.
    const Object& panel = *Game().EndGame[mode == MatchMode::Quick ? 0 : 1];
    // The panel has to be closed just short of two seconds and open two frames later, so a delay
    // that is off in either direction fails.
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
  // A second press turns gravity back and NumCount with it, from 1 to 0.
  Runner(Red).PressButton();
  EXPECT_FLOAT_EQ(Runner(Red).MyGravety, PlayerScript::kGravity);
  Runner(Blue).AiPlayerJump();
  EXPECT_FLOAT_EQ(Runner(Blue).MyGravety, -PlayerScript::kBotGravity);

  // During a boost there is no turning over.
  Runner(Red).IsSpeedUp = 1;
  Runner(Red).PressButton();
  // The count is still 0 from the second press, which shows that the press during the boost was
  // ignored altogether.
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
      // The opening stretch must not kill anyone, not even the human who presses nothing.
      drive.Wait(1.7f);
      for (Seat seat : kSeats) EXPECT_FALSE(Runner(seat).IsOut()) << NameOf(seat);
      ASSERT_TRUE(drive.Until("GameOverPanel", 60));
      for (Seat winner : ShownWinners()) ++wins[winner];
    }
  }
  for (Seat bot : {Blue, Green, Yellow}) EXPECT_GT(wins[bot], 0) << NameOf(bot);
  // Over the twenty rounds an idle human may win by luck, but at most twice.
  EXPECT_LE(wins[Red], 2);
}

constexpr const char* kCourses[] = {"SampleScene", "RunMap2", "RunMap3", "RunMap4"};

/// Red plays as someone who watches the way: it turns over when something deadly or a wall lies ahead on its side, and
/// to the other side when a boost pad lies there, ahead by about the length of a turn, and nothing deadly.
void WatchTheWayAsRed(Driver& drive) {
  constexpr float kLooksFrom = 1.2f, kLooksTo = 3.2f, kEvery = 0.1f;  // units ahead
  constexpr float kLandsAfter = 3, kLandsBefore = 4.5f;               // units ahead, after a turn
  constexpr float kCalm = 0.4f;                                       // seconds between turns
  const auto meets = [](Vec2 at, float radius, auto&& counts) {
    // Objects on the kTank layer are masked out, so they are never taken for an obstacle or a pad.
    for (const Collider* met : Physics::OverlapCircle(at, radius, {.layers = ~MaskOf(RunnerTags::kTank)})) {
      if (counts(met->Self())) return true;
    }
    return false;
  };
  // Things tagged kFinish are avoided here just like those tagged kTrack1 and kGround.
  const auto blocks = [](const Object& object) {
    return object.HasTag(RunnerTags::kFinish) || object.HasTag(RunnerTags::kTrack1) ||
           object.HasTag(RunnerTags::kGround);
  };
  const auto boosts = [](const Object& object) { return object.HasTag(RunnerTags::kSpeedUp); };
  float calm = 0;
  while (!RoundController::Current().IsGameOver() && !Runner(Red).IsOut() && Time::SinceSceneStart() < 60) {
    const Vec2 at = Runner(Red).Self().Position();
    // The two sides mirror each other about y = 0: a runner at 1.5 gets an offset of -3 and so
    // looks along -1.5.
    const Vec2 across{0, -2 * at.y};  // the same height on the other side
    bool blocked = false, boostAcross = false, clearAcross = true;
    for (float ahead = kLooksFrom; ahead <= kLooksTo; ahead += kEvery) {
      // Circles of radius 0.25 every 0.1 units overlap, so nothing on this stretch slips between
      // two samples.
      blocked |= meets(at + Vec2(ahead, 0), 0.25f, blocks);
    }
    for (float ahead = kLandsAfter; ahead <= kLandsBefore; ahead += kEvery) {
      boostAcross |= meets(at + across + Vec2(ahead, 0), 0.4f, boosts);
      // Obstacles across are looked for one unit further on than the pads, from about 4 to 5.5
      // units ahead, so that the run after the landing is clear as well.
      clearAcross &= !meets(at + across + Vec2(ahead + 1, 0), 0.3f, blocks);
    }
    calm -= Time::kFrame;
    // An obstacle stays in view for many frames. Without the pause of 0.4 seconds the next frame
    // would turn the runner straight back into it. Presses during a boost are left out because
    // they do nothing.
    if ((blocked || (boostAcross && clearAcross)) && calm <= 0 && !Runner(Red).IsSpeedUp) {
      Runner(Red).PressButton();
      calm = kCalm;
    }
    // One frame passes per turn of the loop, the same amount that `calm` is lowered by.
    drive.Wait(Time::kFrame);
  }
}

TEST(RunnerRounds, BotsReachTheFinishOnEveryCourseAndSoDoesAHumanWhoWatchesTheWay) {
  for (const char* scene : kCourses) {
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
      SCOPED_TRACE(std::string(scene) + " " + std::to_string(seed));
      Driver drive({.seed = seed});
      LoadRound(drive, scene, {.mode = MatchMode::Tournament});
      ASSERT_TRUE(drive.Until("GameOverPanel", 60));
      const auto& dead = RoundController::Current<RunGameController>().NamesLuser();
      // A bot that died would appear in this list too, so it also shows that the bots got through.
      EXPECT_THAT(dead, testing::ElementsAre(Red)) << "only the idle human dies";
    }
  }
  int finished = 0, rounds = 0;
  for (const char* scene : kCourses) {
    for (std::uint64_t seed = 1; seed <= 3; ++seed, ++rounds) {
      Driver drive({.seed = seed});
      StartRound(drive, scene, {.mode = MatchMode::Tournament});
      WatchTheWayAsRed(drive);
      // The loop above ends as soon as Red is out, and the others may still be running, so the
      // winners are read only once the panel is open.
      ASSERT_TRUE(drive.Until("GameOverPanel", 60));
      // Value turns the match into a plain true or false, so a round that Red loses is counted and
      // not reported as a failure.
      finished += testing::Value(ShownWinners(), testing::Contains(Red));
    }
  }
  // Four courses with three seeds make twelve rounds, so Red has to be among the winners in at
  // least seven.
  EXPECT_GT(finished, rounds / 2);
}

}  // namespace
}  // namespace tumbrelin
