/*
 * Plays the candy minigame through a simulated Driver: whole rounds with bots, a scripted human,
 * the points for given scores, bombs, and what is frozen after the end. The helpers set up a
 * situation by teleporting figures, clearing candy and spawning bombs, then let a few frames pass
 * so that the game's own triggers act. Results are read from the controller's scores, the
 * spawner's count and which objects are shown. A bomb reacts to a figure that enters it after it
 * has landed, so the order of spawning, waiting and moving matters.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/session/achievement_gate.h"
#include "minigames/kit/round_result.h"
#include "minigames/timed/candy/candy_game_controller.h"
#include "minigames/timed/candy/candy_player.h"
#include "minigames/timed/candy/candy_script.h"
#include "minigames/timed/candy/candy_spawner.h"
#include "support/rounds.h"
#include "support/unlocks.h"

namespace tumbrelin {
namespace {

using enum Seat;
using testing::ElementsAre;

CandyGameController& Game() { return RoundController::Current<CandyGameController>(); }
CandySpawner& Spawner() { return Scene::Current().Find("CandySpawner")->Require<CandySpawner>(); }
Object& Figure(Seat seat) { return PlayerOf(seat).Self(); }

void Put(Seat seat, Vec2 place) { Figure(seat).Require<Body>().Teleport(place); }

/// Takes every candy but one off the field, and returns that one.
Object& ClearCandy() {
  const std::vector<Ref<Object>> candies = Scene::Current().FindAllWithTag("Candy");
  // Starts at 1 because the front candy is kept. The field must hold at least one, as front() on
  // an empty vector is undefined.
  for (std::size_t i = 1; i < candies.size(); ++i) candies[i]->Require<CandyScript>().RemoveMushroom();
  candies.front()->SetPosition({-6.5f, -3.3f});
  return *candies.front();
}

/// Sets off a bomb at a place, as a figure that walks onto it would.
void BlowUp(Driver& drive, Vec2 place) {
  Object* bomb = Spawner().Spawn("Bomb");
  // A failed ASSERT leaves only this helper, not the test that called it.
  ASSERT_NE(bomb, nullptr);
  bomb->SetPosition(place);
  // Red may enter only after the landing. A figure already standing there when the bomb lands does
  // not set it off.
  drive.Wait(CandyScript::kLanding + 0.05f);
  Put(Red, place);
  drive.Wait(0.1f);
}

/// Red's stick points at the nearest candy, and it plays until the end.
void HeadForCandy(Driver& drive) {
  while (!Game().IsGameOver()) {
    // Searched afresh on each pass, since the candy chosen last time may have been eaten during
    // the wait.
    const Object* nearest = nullptr;
    if (Figure(Red).IsActive()) {
      const Vec2 from = Figure(Red).Position();
      for (const Ref<Object>& candy : Scene::Current().FindAllWithTag("Candy")) {
        if (!nearest || Distance(candy->Position(), from) < Distance(nearest->Position(), from)) nearest = &*candy;
      }
    }
    // The stick is let go while Red is knocked down or no candy is out, which also avoids a
    // direction to nowhere.
    drive.Stick(Red, nearest ? Normalized(nearest->Position() - Figure(Red).Position()) : Vec2(0));
    drive.Wait(0.05f);
  }
}

TEST(CandyRounds, EndWithEveryBotScoringEachBotWinningSometimesAndNoMoreThanTenOnTheField) {
  std::set<Seat> botWinners;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    Driver drive({.seed = seed});
    StartRound(drive, "CandyGame");
    while (!Game().IsGameOver()) {
      drive.Wait(0.5f);
      // A set of positions, so two items on one spot merge: ten items with one shared spot give
      // nine places, and the size check below fails.
      std::set<std::pair<float, float>> places;
      int standing = 0;
      for (const char* kind : {"Candy", "Bomb"}) {
        for (const Ref<Object>& item : Scene::Current().FindAllWithTag(kind)) {
          ++standing;
          places.emplace(item->Position().x, item->Position().y);
        }
      }
      // RocketCount covers candies and bombs together, and so does the limit of kMostOnField.
      ASSERT_EQ(standing, Spawner().RocketCount);
      ASSERT_LE(standing, CandySpawner::kMostOnField);
      ASSERT_EQ(places.size(), static_cast<std::size_t>(standing));
      // Stops the loop with a failure if the round never ends.
      ASSERT_LT(Time::SinceSceneStart(), 65);
    }
    for (Seat bot : {Blue, Green, Yellow}) EXPECT_GT(Game().ScoreOf(bot), 0) << NameOf(bot);
    for (Seat winner : ShownWinners()) botWinners.insert(winner);
    EXPECT_TRUE(drive.Until("GameEndButtons", 3));
    // It is 1 for each seed, so the stored count does not carry over from one Driver to the next.
    EXPECT_EQ(drive.Get<int>("CandyPlayed"), 1);
  }
  EXPECT_THAT(botWinners, testing::IsSupersetOf({Blue, Green, Yellow}));
}

TEST(CandyHuman, WhoHeadsForTheNearestCandyCanWinAndEarnTheAchievementButNotWithAFriend) {
  int wins = 0;
  std::vector<int> unlocked;
  // Stops at the first unlock, so a win must have come in that round or an earlier one.
  for (std::uint64_t seed = 1; seed <= 6 && unlocked.empty(); ++seed) {
    Driver drive({.seed = seed});
    const Unlocks& unlocks = NoteUnlocks();
    StartRound(drive, "CandyGame");
    HeadForCandy(drive);
    // Adds 1 only when Red wins alone; a shared win does not count.
    wins += ShownWinners() == std::vector{Red};
    unlocked = unlocks.numbers;
  }
  EXPECT_GT(wins, 0);
  EXPECT_THAT(unlocked, ElementsAre(CandyGameController::kAchievement));

  Driver drive;
  Unlocks& none = NoteUnlocks();
  StartRound(drive, "CandyGame", {.humans = 2});
  // Gives Red the full achievement points in one go. With a second human in the round they unlock
  // nothing.
  Game().CandyEaten(Red, CandyGameController::kAchievementPoints);
  EXPECT_TRUE(none.numbers.empty());
}

TEST(CandyPoints, AreTakenAmongTheSeatsInPlayAndWrittenOnlyInASeriesOrOnATie) {
  // A match lists its humans, whether bots fill in, and its mode; scores and points are in seat
  // order. In these rows second place earns 2 with four in play and 1 with three. A score of 0 or
  // less is paid only when it is the best: 0 behind a 5 earns nothing, yet 0 against -35 earns 3.
  const struct {
    Match match;
    Points scores, points;
    std::vector<Seat> winners;
  } cases[] = {
      {{4, false, MatchMode::Tournament}, {105, 70, 70, 35}, {3, 2, 2, 0}, {Red}},
      {{3, false, MatchMode::Board}, {70, 35, 0, 0}, {3, 1, 0, 0}, {Red}},
      {{3, true, MatchMode::Tournament}, {40, 40, 0, -35}, {3, 3, 0, 0}, {Red, Blue}},
      {{1, true, MatchMode::Tournament}, {5, 0, -1, -2}, {3, 0, 0, 0}, {Red}},
      // Blue's 0 beats Red's -35; the empty seats do not count.
      {{2, false, MatchMode::Tournament}, {-35, 0, 0, 0}, {0, 3, 0, 0}, {Blue}},
      {{2, true, MatchMode::Quick}, {30, 60, 0, 90}, {0, 0, 0, 0}, {Yellow}},
      {{4, false, MatchMode::Quick}, {0, 0, 0, 0}, {0, 0, 0, 0}, {}},
  };
  Driver drive;
  for (const auto& [match, scores, points, winners] : cases) {
    SCOPED_TRACE(testing::PrintToString(scores));
    // No row expects 9, so a count left over from before the round would stand out.
    for (Seat seat : kSeats) drive.Set(Keys::NewCount(seat), 9);
    StartRound(drive, "CandyGame", match);
    // The bots may have eaten a candy already.
    for (Seat seat : Game().ActivePlayers()) Game().AddScore(seat, scores[Index(seat)] - Game().ScoreOf(seat));
    // Called with no frame in between, so nobody can eat a candy and change the scores just set.
    Game().GameOver();
    EXPECT_EQ(ShownWinners(), winners);
    EXPECT_EQ(IsShown("GameOverTie"), winners.empty());
    EXPECT_EQ(RoundPoints(), points);
    EXPECT_TRUE(drive.Until(match.mode == MatchMode::Quick ? "EndGameQuick" : "EndGameSeries", 3.1f));
  }
}

TEST(CandyBomb, CostsAndKnocksDownEveryoneInReachAndRestartsRedsCount) {
  Driver drive;
  StartRound(drive, "CandyGame", {.humans = 4});
  Game().CandyEaten(Red, 90);
  // Without this the figures moved below could land on a candy and change the scores under test.
  ClearCandy();
  // About 1.28 units from the bomb at the origin, inside its reach. Green, about 6.7 units away,
  // is outside.
  Put(Blue, {1, 0.8f});
  Put(Green, {6, -3});
  BlowUp(drive, {0, 0});

  EXPECT_EQ(Game().ScoreOf(Red), 90 - 35);
  EXPECT_EQ(Game().ScoreOf(Blue), -35);
  EXPECT_EQ(Game().ScoreOf(Green), 0);
  // The bomb takes 35 from the score, 90 to 55, but sets the achievement count back to nothing.
  EXPECT_EQ(Game().candyAchieveCount, 0);
  EXPECT_FALSE(IsShown("PlayerRed"));
  EXPECT_FALSE(IsShown("PlayerBlue"));
  EXPECT_TRUE(IsShown("LimpRed"));
  EXPECT_TRUE(IsShown("PlayerGreen"));

  drive.Wait(1.5f);
  EXPECT_TRUE(IsShown("PlayerRed"));
  EXPECT_FALSE(IsShown("LimpRed"));
  // Still 55 after Red is up again, so one bomb costs a figure only once.
  EXPECT_EQ(Game().ScoreOf(Red), 90 - 35);
}

TEST(CandyBomb, ThatLandsUnderAFigureWaitsForItToWalkIn) {
  Driver drive;
  StartRound(drive, "CandyGame", {.humans = 4});
  ClearCandy();
  const Vec2 place = Figure(Yellow).Position();
  Spawner().Spawn("Bomb")->SetPosition(place);
  drive.Wait(1);
  EXPECT_TRUE(IsShown("PlayerYellow"));

  // Yellow has to leave and come back, as only walking in sets the bomb off. The wait between the
  // two moves lets the game see it outside.
  Put(Yellow, place + Vec2(2, 0));
  drive.Wait(0.1f);
  Put(Yellow, place);
  drive.Wait(0.1f);
  EXPECT_FALSE(IsShown("PlayerYellow"));
  EXPECT_EQ(Game().ScoreOf(Yellow), -35);
}

TEST(CandyGameOver, LetsNobodyMoveOrScoreEvenWhoGetsUpAfterIt) {
  Driver drive;
  StartRound(drive, "CandyGame");
  Object& candy = ClearCandy();
  // The bomb must go off before the clock runs out, and the clock must run out before Blue gets
  // up. BlowUp uses kLanding plus 0.15 s of the 0.7 s, and the 0.3 s wait after it the rest.
  Game().Clock.time = 0.7f;
  Put(Blue, {0.5f, 0.5f});
  BlowUp(drive, {0, 0});
  ASSERT_FALSE(IsShown("PlayerBlue"));
  drive.Wait(0.3f);
  ASSERT_TRUE(Game().IsGameOver());

  drive.Wait(1.5f);
  ASSERT_TRUE(IsShown("PlayerBlue"));
  const PerSeat<int> scores{{Game().ScoreOf(Red), Game().ScoreOf(Blue), 0, 0}};
  // Blue is a bot here, and a candy 1.5 units away would draw it if it could still move.
  Put(Blue, candy.Position() + Vec2(1.5f, 0));
  drive.Wait(0.1f);
  const Vec2 place = Figure(Blue).Position();
  Put(Red, candy.Position());
  drive.Wait(1);
  EXPECT_EQ(Figure(Blue).Position(), place);
  EXPECT_EQ(Game().ScoreOf(Red), scores[Red]);
  EXPECT_EQ(Game().ScoreOf(Blue), scores[Blue]);
  EXPECT_TRUE(candy.IsActive());
}

}  // namespace
}  // namespace tumbrelin
