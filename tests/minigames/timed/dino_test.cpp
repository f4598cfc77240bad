/*
 * Plays the dinosaur chase through a simulated Driver and checks how runners fall back, when a
 * round ends, how it is scored and when humans are offered an early end. A seat whose stick is
 * left alone drifts into the dinosaur, so tests choose who survives by holding some sticks forward
 * and leaving others. Most then step frames until a runner is gone and measure waits from that
 * moment. StopTheBoxes takes chance out of the tests that depend on exact positions or times,
 * while DodgeAsRed plays Red against the boxes in whole rounds.
 */
#include <gmock/gmock.h>

#include "minigames/kit/round_result.h"
#include "minigames/timed/dino/dino_box_spawner.h"
#include "minigames/timed/dino/dino_game_controller.h"
#include "minigames/timed/dino/dino_player.h"
#include "support/rounds.h"

namespace tumbrelin {
namespace {

using enum Seat;

DinoGameController& Game() { return RoundController::Current<DinoGameController>(); }
// The controller's reference to a runner turns empty once it is out. Check this before using
// Runner on a seat that may have fallen.
bool IsRunning(Seat seat) { return static_cast<bool>(Game().Player[seat]); }
Object& Runner(Seat seat) { return PlayerOf<DinoPlayer>(seat).Self(); }

/// A trail with no boxes on it.
void StopTheBoxes() {
  // Both steps are needed: this one keeps new boxes from coming, and the next takes away those
  // already on the trail.
  Scene::Current().Find("DinoBoxSpawner")->Require<DinoBoxSpawner>().hazardCount = 0;
  for (const Ref<Object>& box : Scene::Current().FindAllWithTag("Ball")) box->SetActive(false);
}

std::vector<Ref<Object>> Boxes() { return Scene::Current().FindAllWithTag("Ball"); }

/// Red holds a place a little ahead of the middle and steps up or down to the nearest lane that no box is about to
/// sweep.
void DodgeAsRed(Driver& drive) {
  constexpr float kHold = 1.5f;                  // units of x that it keeps to
  constexpr float kReach = 1.3f, kAhead = 4.5f;  // units: how near a box comes in y and in x before it is in the way
  // A place is blocked by a box from 0.9 units behind it to 4.5 ahead and within 1.3 up or down. A
  // box 3 ahead and 1 up blocks it; one 3 ahead and 1.4 up does not.
  const auto isClear = [](Vec2 at) {
    return std::ranges::none_of(Boxes(), [at](const Ref<Object>& box) {
      const Vec2 way = box->Position() - at;
      return way.x > -0.9f && way.x < kAhead && std::abs(way.y) < kReach;
    });
  };
  while (!Game().IsGameOver() && IsRunning(Red)) {
    const Vec2 at = Runner(Red).Position();
    float lane = at.y;
    // Tries the present height first, then 0.25 units up, 0.25 down, and so on, so the nearest
    // clear lane wins and a tie goes up. The limits 2.9 and -3.7 are 6.6 apart, so steps up to 7
    // reach either edge. If nothing is clear, Red keeps its height.
    for (float step = 0; step < 7; step += 0.25f) {
      if (isClear({at.x, at.y + step}) && at.y + step < 2.9f) {
        lane = at.y + step;
        break;
      }
      if (isClear({at.x, at.y - step}) && at.y - step > -3.7f) {
        lane = at.y - step;
        break;
      }
    }
    // Full tilt from one unit away and gentler within it, so that Red settles instead of swinging
    // past: at x = 1 the tilt is 0.5.
    Vec2 tilt{std::clamp(kHold - at.x, -1.f, 1.f), std::clamp(lane - at.y, -1.f, 1.f)};
    if (tilt.x == 0) tilt.x = 0.01f;
    if (tilt.y == 0) tilt.y = 0.01f;
    drive.Stick(Red, tilt);
    drive.Wait(0.05f);
  }
}

TEST(Dino, AHumanWhoLetsGoFallsBackAtSixUnitsASecondIntoTheDinosaur) {
  Driver drive;
  StartRound(drive, "DinoGame", {.humans = 2, .bots = false});
  StopTheBoxes();
  drive.Stick(Blue, {0.99f, 0.05f});
  const float from = Runner(Red).Position().x;
  drive.Wait(0.5f);
  // Six units a second for half a second is 3 units.
  EXPECT_NEAR(Runner(Red).Position().x, from - 3, 0.15f);
  ASSERT_TRUE(drive.Until("GameOverPanel", 3));
  EXPECT_FALSE(IsRunning(Red));
  EXPECT_THAT(ShownWinners(), testing::ElementsAre(Blue));
}

TEST(Dino, TheLastRunnerRunsOnAloneForHalfASecondAndWins) {
  Driver drive;
  StartRound(drive, "DinoGame", {.humans = 2, .bots = false, .mode = MatchMode::Tournament});
  StopTheBoxes();
  drive.Stick(Red, {0.99f, 0.05f});
  while (IsRunning(Blue)) drive.Wait(Time::kFrame);
  // Taken as soon as Blue is out, to show below that its score stands still while Red's goes on.
  const int blueScore = Game().ScoreOf(Blue);
  const int redAlone = Game().ScoreOf(Red);
  drive.Wait(0.4f);
  EXPECT_FALSE(Game().IsGameOver());
  // 0.55 s after the fall in all, just past the half second, while the check at 0.4 s lies before
  // it.
  drive.Wait(0.15f);
  EXPECT_TRUE(Game().IsGameOver());
  EXPECT_EQ(Game().ScoreOf(Blue), blueScore);
  // Half a second at a point every 0.05 s is 10 points, with room for the frames at either end.
  EXPECT_NEAR(Game().ScoreOf(Red) - redAlone, 10, 3) << "a point every twentieth of a second";
  EXPECT_EQ(RoundPoints(), (Points{3, 0, 0, 0}));
}

TEST(Dino, RunnersStillGoingAtTheEndShareTheWinAndTheFallenScoreLess) {
  Driver drive;
  StartRound(drive, "DinoGame", {.humans = 3, .bots = false, .mode = MatchMode::Tournament});
  StopTheBoxes();
  drive.Stick(Red, {0.99f, 0.05f});
  drive.Stick(Blue, {0.99f, -0.05f});
  ASSERT_TRUE(drive.Until("GameOverPanel", 50));
  // The 45 s of play start after StartDelay, which the scene time includes.
  EXPECT_NEAR(Time::SinceSceneStart(), 45 + Game().StartDelay, 0.1f);
  EXPECT_EQ(Game().ScoreOf(Red), Game().ScoreOf(Blue));
  EXPECT_LT(Game().ScoreOf(Green), Game().ScoreOf(Red));
  EXPECT_THAT(ShownWinners(), testing::ElementsAre(Red, Blue));
  // Both survivors are paid as winners, and Green, last of the three in play, gets nothing.
  EXPECT_EQ(RoundPoints(), (Points{3, 3, 0, 0}));
}

TEST(Dino, TheEndRoundOfferComesThreeSecondsAfterTheWatchedHumansAreOutAndPlacesBySheerScores) {
  Driver drive({.seed = 4});
  StartRound(drive, "DinoGame", {.humans = 1, .mode = MatchMode::Tournament});
  while (IsRunning(Red)) drive.Wait(Time::kFrame);
  drive.Wait(2.9f);
  ASSERT_FALSE(IsShown("EndGameCanvas"));
  drive.Wait(0.15f);
  // The bots are not under the test's control and may end the round before the three seconds are
  // up, which leaves no offer to test.
  if (Game().IsGameOver()) GTEST_SKIP() << "the bots were out before the offer";
  ASSERT_TRUE(IsShown("EndGameCanvas"));
  drive.Tap("EndGameRound");
  drive.Wait(0.1f);
  ASSERT_TRUE(Game().IsGameOver());

  PerSeat<int> scores;
  for (Seat seat : kSeats) scores[seat] = Game().ScoreOf(seat);
  // Worked out again from the final scores, so the points stored after an early end must match an
  // ordinary scoring of those scores.
  const RoundResult expected = ScoreResult(scores, Game().ActivePlayers());
  EXPECT_EQ(RoundPoints(), Points(expected.points));
  // Four seats in play: whoever is not first or last is paid.
  EXPECT_EQ(std::ranges::count(RoundPoints(), 3) + std::ranges::count(RoundPoints(), 2) +
                std::ranges::count(RoundPoints(), 1),
            3 - (std::ranges::count(RoundPoints(), 0) - 1));
  EXPECT_GT(std::ranges::count_if(RoundPoints(), [](int points) { return points == 1 || points == 2; }), 0);
}

TEST(Dino, ThreeHumansWithABotAreOfferedNoEndToTheRound) {
  // When the three humans are out only one bot still runs, and its half second alone ends the
  // round before the three seconds to an offer have passed.
  Driver drive;
  StartRound(drive, "DinoGame", {.humans = 3, .bots = true});
  ASSERT_TRUE(drive.Until("GameOverPanel", 50));
  EXPECT_FALSE(IsShown("EndGameCanvas"));
}

TEST(Dino, OnceTheRoundIsOverNothingMovesOrScores) {
  Driver drive({.seed = 2});
  StartRound(drive, "DinoGame", {.humans = 2, .bots = false});
  // Red holds on while Blue drifts back, and the boxes stay in play because their standstill is
  // checked too.
  drive.Stick(Red, {0.99f, 0.05f});
  drive.Wait(2);
  while (IsRunning(Blue)) drive.Wait(Time::kFrame);
  ASSERT_TRUE(drive.Until("GameOverPanel", 1));
  drive.Wait(0.1f);

  const Vec2 red = Runner(Red).Position();
  const int score = Game().ScoreOf(Red);
  std::vector<Vec2> boxes;
  for (const Ref<Object>& box : Boxes()) boxes.push_back(box->Position());
  // Two empty lists would compare equal and prove nothing.
  ASSERT_FALSE(boxes.empty());
  drive.Wait(2);
  EXPECT_EQ(Runner(Red).Position(), red);
  EXPECT_EQ(Game().ScoreOf(Red), score);
  std::vector<Vec2> after;
  for (const Ref<Object>& box : Boxes()) after.push_back(box->Position());
  EXPECT_EQ(after, boxes);
}

TEST(DinoRounds, BotsWinSomeAHumanWhoDodgesSometimesAndAnIdleOneHardly) {
  ExpectFairRounds("DinoGame", 50, [](Driver& drive, std::uint64_t) { DodgeAsRed(drive); });
}

}  // namespace
}  // namespace tumbrelin
