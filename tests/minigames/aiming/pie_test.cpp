/*
 * Plays the pie-throwing minigame, where Red and Yellow face Blue and Green, and checks aiming,
 * hits, stands, bots, payouts and the hit achievement. A pie carries its thrower in its object
 * name, so ThrowFrom can stage a hit without a player throwing. StopFoods works on the current
 * scene and so has to follow StartRound; without it a rolling food could stop a pie or knock a
 * seat down. The full rounds leave the foods rolling and judge the balance between the sides by
 * wins over many seeds.
 */
#include <gmock/gmock.h>

#include <random>

#include "core/minigame/object_poller.h"
#include "core/session/achievement_gate.h"
#include "minigames/aiming/pie/pie_bullet_script.h"
#include "minigames/aiming/pie/pie_game_controller.h"
#include "minigames/aiming/pie/pie_player.h"
#include "minigames/aiming/pie/pie_spawner.h"
#include "support/rounds.h"

namespace tumbrelin {
namespace {

using enum Seat;

constexpr std::string_view kScene = "PieGame";
// At a distance of 5 units, 12 degrees put the pie about one unit to the side.
constexpr float kAimError = 12;  // degrees either way

PieGameController& Game() { return RoundController::Current<PieGameController>(); }
PiePlayer& Thrower(Seat seat) { return PlayerOf<PiePlayer>(seat); }
Object& Figure(Seat seat) { return Thrower(seat).Self(); }

void Put(Seat seat, Vec2 place) { Figure(seat).Require<Body>().Teleport(place); }

/// The active roots of that name.
std::vector<Ref<Object>> Roots(std::string_view name) {
  // Inactive roots are left out, so a count of "Splat" covers just those now showing.
  std::vector<Ref<Object>> found;
  for (Object* root : Scene::Current().Roots()) {
    if (root->IsActive() && root->Name() == name) found.push_back(*root);
  }
  return found;
}

/// Keeps the rolling foods out of the way, so that nobody is knocked down by chance.
void StopFoods() {
  // Spawners go first, so that none of them adds a food after the second loop has cleared those
  // already rolling.
  for (const Ref<Object>& spawner : Roots("FoodSpawner")) spawner->SetActive(false);
  for (const Ref<Object>& food : Scene::Current().FindAllWithTag("Box")) food->SetActive(false);
}

std::vector<Ref<Object>> Stands() { return Roots("PieStand"); }

/// A pie thrown by `thrower`'s seat from a place, along a heading in degrees.
Object& ThrowFrom(std::string_view thrower, Vec2 from, float heading) {
  Object* pie = ObjectPoller::Instance().SpawnFromPool("pie", from, heading);
  EXPECT_NE(pie, nullptr);
  // The name decides who is credited with the hit, so it is set before any wait lets the pie fly.
  pie->SetName(std::string(thrower));
  return *pie;
}

/// Notes what is unlocked.
struct Unlocks : AchievementHost {
  // Holds repeats as well, so an achievement granted twice would show up as two entries.
  std::vector<int> numbers;
  bool UnlockAchievement(int number) override {
    numbers.push_back(number);
    Prefs::Set(Keys::Achive(number), 1);
    return true;
  }
};

Unlocks& NoteUnlocks() {
  return static_cast<Unlocks&>(Services::Provide<AchievementHost>(std::make_shared<Unlocks>()));
}

/// Red runs to the nearest stand with a pie, then towards the nearest seat of the other team, and lets go of the stick
/// once that seat is within its aim line's reach, aiming no better than a thumb on a screen does.
void FightAsRed(Driver& drive, std::uint64_t seed) {
  // Seeded like the round itself, so that a seed which fails can be played again with the same
  // misses.
  std::mt19937 thumb(static_cast<std::mt19937::result_type>(seed));
  std::uniform_real_distribution<float> miss(-kAimError, kAimError);
  while (!Game().IsGameOver()) {
    PiePlayer& red = Thrower(Red);
    const Vec2 at = red.Self().Position();
    // Stays null when Red holds a pie but both enemies are down, or when it has none and the
    // stands are empty.
    const Object* goal = nullptr;
    if (red.IsHaveBall) {
      for (Seat seat : {Blue, Green}) {
        const Object& enemy = Figure(seat);
        if (enemy.IsActive() && (!goal || Distance(enemy.Position(), at) < Distance(goal->Position(), at)))
          goal = &enemy;
      }
    } else {
      for (const Ref<Object>& stand : Stands()) {
        if (stand->Require<PieSpawner>().IsHavePie &&
            (!goal || Distance(stand->Position(), at) < Distance(goal->Position(), at))) {
          goal = &*stand;
        }
      }
    }
    // With Red down or nothing to head for, the stick is let go, so that no old direction stays
    // pressed.
    if (!red.Self().IsActive() || !goal) {
      drive.Release(Red);
    } else if (red.IsHaveBall && Distance(goal->Position(), at) < 0.8f * red.ThrowRange) {
      // The stick has to point along the throw for a frame before it is released, as letting go is
      // what throws. Starting at 0.8 of the range leaves a margin for a target that moves off: a
      // range of 5 would mean throwing from under 4.
      drive.Stick(Red, Rotated(Normalized(goal->Position() - at), miss(thumb)));
      drive.Wait(Time::kFrame);
      drive.Release(Red);
    } else {
      drive.Stick(Red, Normalized(goal->Position() - at));
    }
    drive.Wait(0.05f);
  }
}

TEST(PieRounds, BotsBeatAnIdleHumansSideAndAHumanWhoFightsWithYellowWinsSomeButNotAll) {
  constexpr int kSeeds = 20;
  // Compared as a whole with ShownWinners, so the order of the seats matters, and a tie, which
  // shows no winners, does not count as a win.
  const std::vector<Seat> redSide{Red, Yellow};
  // With Red idle, Yellow plays alone against two and an idle target: its side hardly ever wins.
  int idleWins = 0;
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    Driver drive({.seed = seed});
    StartRound(drive, kScene);
    ASSERT_TRUE(drive.Until("GameOverPanel", 62)) << "seed " << seed;
    EXPECT_GT(Game().ScoreOf(Team::Red), 0) << "Yellow hit nobody, seed " << seed;
    idleWins += ShownWinners() == redSide;
  }
  EXPECT_LE(idleWins, 2);

  int humanWins = 0;
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    Driver drive({.seed = seed});
    StartRound(drive, kScene);
    FightAsRed(drive, seed);
    humanWins += ShownWinners() == redSide;
  }
  // Together these allow 2 to 19 wins out of 20: a human who fights has a real chance but no
  // certainty.
  EXPECT_GT(humanWins, 1);
  EXPECT_LT(humanWins, kSeeds);
}

TEST(Pie, AHumanThrowsOnLettingGoAndThePieFallsWhereTheAimLineEnded) {
  const Vec2 ways[] = {{1, 0}, {0.8f, 0.6f}, {0.2f, -1}};
  for (Vec2 way : ways) {
    SCOPED_TRACE(testing::PrintToString(way));
    Driver drive;
    StartRound(drive, kScene, {.humans = 2, .bots = false});
    StopFoods();
    Put(Red, {-6.5f, -0.4f});
    // Thirteen units across from Red, so that the pie lands on the ground instead of on a player.
    Put(Blue, {6.5f, 3});
    Thrower(Red).SetPie();
    drive.Stick(Red, way);
    drive.Wait(0.3f);
    Object& aim = *Scene::Current().Find("AimRed");
    ASSERT_TRUE(aim.IsActive()) << "no aim line while holding a pie";
    // Copied while the line is still showing, since letting go hides it. The splat is compared
    // with this point once the pie has come down.
    const Vec2 shown = aim.At("Tip").Position();
    drive.Release(Red);
    drive.Wait(Time::kFrame);
    EXPECT_FALSE(Thrower(Red).IsHaveBall);
    EXPECT_FALSE(aim.IsActive());
    drive.Wait(1);
    const std::vector<Ref<Object>> splats = Roots("Splat");
    ASSERT_EQ(splats.size(), 1u);
    EXPECT_LT(Distance(splats.front()->Position(), shown), 0.02f);
  }
}

TEST(Pie, APieTakenAgainFromItsPoolStartsFromRest) {
  Driver drive;
  StartRound(drive, kScene, {.humans = 2, .bots = false});
  Object& first = ThrowFrom("PlayerRed", {-6, 3}, 0);
  // Every other copy of the ring, so that the next hand-out takes back the first while it flies.
  Object* next = nullptr;
  // The speed is set again on every pass, so that the first pie is flying fast whenever its turn
  // comes. The cap of 64 ends the loop if it is not handed out again, and the assertion below then
  // fails.
  for (int i = 0; next != &first && i < 64; ++i) {
    first.Require<Body>().SetVelocity({0, 30});
    next = ObjectPoller::Instance().SpawnFromPool("pie", {-6, -3}, 90);
  }
  ASSERT_EQ(next, &first);
  // Heading 90 points straight up, so the whole launch speed should lie along y. Any of the old 30
  // left over would show there.
  const Vec2 velocity = first.Require<Body>().Velocity();
  EXPECT_NEAR(velocity.x, 0, 0.01f);
  EXPECT_NEAR(velocity.y, first.Require<PieBulletScript>().ForcePower, 0.01f);
}

TEST(Pie, AStruckSeatScoresForTheTeamThatDidNotTakeItAndEveryHitSplashes) {
  // The numbers are the team scores after one hit. The point depends on the struck seat's side:
  // Red hitting its team-mate Yellow gives Blue's team 1. A pie that meets its own thrower gives
  // neither side anything.
  const struct {
    std::string_view thrower;
    Seat struck;
    int red, blue;
  } cases[] = {
      {"PlayerRed", Blue, 1, 0},     {"PlayerYellow", Green, 1, 0}, {"PlayerBlue", Red, 0, 1},
      {"PlayerGreen", Yellow, 0, 1}, {"PlayerRed", Yellow, 0, 1},  // a team-mate: a point for the others
      {"PlayerBlue", Green, 1, 0},   {"PlayerRed", Red, 0, 0},     // its own thrower: nothing
  };
  for (const auto& [thrower, struck, red, blue] : cases) {
    SCOPED_TRACE(std::string(thrower) + " on " + NameOf(struck));
    Driver drive;
    StartRound(drive, kScene, {.humans = 4, .bots = false});
    StopFoods();
    Put(struck, {0, -0.4f});
    // Lets the teleport take effect before a pie sets off from 1.5 units to the left.
    drive.Wait(Time::kStep);
    Object& pie = ThrowFrom(thrower, {-1.5f, -0.4f}, 0);
    drive.Wait(0.3f);
    EXPECT_FALSE(pie.IsActive()) << "flew on";
    // The struck seat stands at x = 0, so a pie that ended beyond 0.5 would have passed it.
    EXPECT_LT(pie.Position().x, 0.5f) << "went through";
    EXPECT_EQ(Game().ScoreOf(Team::Red), red);
    EXPECT_EQ(Game().ScoreOf(Team::Blue), blue);
    EXPECT_EQ(Game().Board->ColorText[Red]->Value(), std::to_string(red));
  }
}

TEST(Pie, AFoodStopsAPieAndKnocksDownWhoeverItTouchesPieAndAll) {
  Driver drive;
  StartRound(drive, kScene, {.humans = 2, .bots = false});
  Object* food = nullptr;
  // Foods turn up as the round runs, and front() below needs at least one to exist.
  ASSERT_TRUE(drive.Until("Box", 3));
  food = &*Scene::Current().FindAllWithTag("Box").front();
  Object& pie = ThrowFrom("PlayerRed", food->Position() - Vec2(1.2f, 0), 0);
  drive.Wait(0.2f);
  EXPECT_FALSE(pie.IsActive());
  EXPECT_EQ(Game().ScoreOf(Team::Red) + Game().ScoreOf(Team::Blue), 0);

  // Given a pie first, so that the knockdown has something to take away. The last check shows that
  // it is not handed back when Red returns.
  Thrower(Red).SetPie();
  Put(Red, food->Position());
  drive.Wait(0.1f);
  EXPECT_FALSE(Figure(Red).IsActive()) << "not knocked down";
  EXPECT_FALSE(Thrower(Red).IsHaveBall);
  drive.Wait(1.6f);
  EXPECT_TRUE(Figure(Red).IsActive());
  EXPECT_FALSE(Thrower(Red).MyPie->IsActive());
}

TEST(Pie, AStandGivesItsPieToTheFirstSeatWithoutOneAndRefillsAfterThreeSecondsAndTheSlide) {
  Driver drive;
  StartRound(drive, kScene, {.humans = 2, .bots = false});
  StopFoods();
  // Standing still, so that neither throws a pie the moment it has one.
  for (Seat seat : {Red, Blue}) Thrower(seat).IsMove = false;
  Object& stand = *Stands().front();
  PieSpawner& spawner = stand.Require<PieSpawner>();
  // Blue stands there with its hands full, so the stand has to keep its pie until Red comes.
  Thrower(Blue).SetPie();
  Put(Blue, stand.Position());
  drive.Wait(0.2f);
  EXPECT_TRUE(spawner.IsHavePie) << "a seat with a pie took another";

  Put(Red, stand.Position());
  drive.Wait(0.1f);
  EXPECT_TRUE(Thrower(Red).IsHaveBall);
  EXPECT_FALSE(spawner.IsHavePie);
  Thrower(Red).IsHaveBall = false;  // its hands free again, it waits on the stand
  drive.Wait(PieSpawner::kRefillDelay);
  EXPECT_FALSE(Thrower(Red).IsHaveBall) << "took a pie from an empty stand";
  // The slide lasts its distance over its speed: 2 units at 4 a second would take 0.5 s. Red has
  // stood there all along, so it should take the new pie without stepping off and on again.
  drive.Wait(Length(spawner.SpawnPos - spawner.TargetPos) / PieSpawner::kSlideSpeed + 0.1f);
  EXPECT_TRUE(Thrower(Red).IsHaveBall) << "not refilled";
}

TEST(Pie, ABotWithAPieAndNobodyInReachKeepsItAndThrowsOnceSomeoneIs) {
  Driver drive;
  StartRound(drive, kScene, {.humans = 1});
  StopFoods();
  for (Seat seat : {Blue, Yellow}) Thrower(seat).IsMove = false;
  // Red's side off the field, as if knocked down.
  for (Seat seat : {Red, Yellow}) Figure(seat).SetActive(false);
  PiePlayer& green = Thrower(Green);
  green.SetPie();
  // Longer than the longest wait a bot may draw, so that the want of a target is all that holds
  // the throw back. The check of WaitTimer against NeedTimer confirms it.
  drive.Wait(PiePlayer::kWaitMost + 1);
  ASSERT_TRUE(green.IsHaveBall) << "threw at nobody";
  ASSERT_GE(green.WaitTimer, green.NeedTimer);

  Figure(Yellow).SetActive(true);
  Put(Yellow, Figure(Green).Position() + Vec2(-2, 0));
  // Stops at the first frame without the pie, so that IsReset is read before kResetTime can run
  // out.
  for (int frames = 0; green.IsHaveBall && frames < 10; ++frames) drive.Wait(Time::kFrame);
  EXPECT_FALSE(green.IsHaveBall);
  EXPECT_TRUE(green.IsReset);
  drive.Wait(PiePlayer::kResetTime + 0.05f);
  EXPECT_FALSE(green.IsReset);
}

TEST(Pie, TheWinningTeamsSeatsInPlayGetThreeEvenWithoutATeamMateAndALevelRoundKeepsTheControls) {
  // Points are listed as Red, Blue, Green, Yellow. In the first row Red's team wins 5 to 2, so Red
  // and the bot Yellow get 3 each; with two humans and no bots, Yellow is not in play and gets 0.
  // Level rounds, board and quick matches pay nothing.
  const struct {
    Match match;
    int red, blue;
    Points points;
  } cases[] = {
      {{1, true, MatchMode::Tournament}, 5, 2, {3, 0, 0, 3}},
      {{4, true, MatchMode::Versus}, 1, 4, {0, 3, 3, 0}},
      // Red plays alone against Blue, and Red and Green without Yellow.
      {{2, false, MatchMode::Tournament}, 6, 1, {3, 0, 0, 0}},
      {{3, false, MatchMode::Versus}, 4, 2, {3, 0, 0, 0}},
      {{2, false, MatchMode::Versus}, 1, 3, {0, 3, 0, 0}},
      {{4, true, MatchMode::Board}, 9, 1, {0, 0, 0, 0}},
      {{4, true, MatchMode::Quick}, 9, 1, {0, 0, 0, 0}},
      {{4, true, MatchMode::Versus}, 3, 3, {0, 0, 0, 0}},
      {{2, false, MatchMode::Quick}, 0, 0, {0, 0, 0, 0}},
  };
  Driver drive;
  for (const auto& [match, red, blue, points] : cases) {
    SCOPED_TRACE(testing::PrintToString(points));
    for (Seat seat : kSeats) drive.Set(Keys::NewCount(seat), 9);
    LoadRound(drive, kScene, match);
    // Switched off before the start delay ends, so that no player throws and the goals called
    // below make up the whole score.
    for (Seat seat : kSeats) PlayerOf(seat).SetEnabled(false);
    drive.Wait(Game().StartDelay + 0.05f);
    for (int i = 0; i < red; ++i) Game().RedGoal();
    for (int i = 0; i < blue; ++i) Game().BlueGoal();
    ASSERT_TRUE(drive.Until("GameOverPanel", 61));
    EXPECT_EQ(RoundPoints(), points);
    const bool tie = red == blue;
    EXPECT_EQ(IsShown("GameOverTie"), tie);
    EXPECT_EQ(IsShown("JoystickRed"), tie);
    std::vector<Seat> winners;
    for (Seat seat : Game().ActivePlayers()) {
      // Built from the seats in play, so a missing team-mate is not expected among the winners,
      // and a tie leaves the list empty.
      if (!tie && TeamOf(seat) == (red > blue ? Team::Red : Team::Blue)) winners.push_back(seat);
    }
    EXPECT_EQ(ShownWinners(), winners);
    // The round is over by now, so this goal must leave the score as it was.
    Game().RedGoal();
    EXPECT_EQ(Game().ScoreOf(Team::Red), red) << "a late pie counted";
  }
}

TEST(PieAchievement, CountsSoloRedsHitsOnTheOtherTeamOnlyAndUnlocksAtTheHundredth) {
  Driver drive;
  const Unlocks& unlocks = NoteUnlocks();
  // Three short of a hundred, so that three counted hits reach the unlock.
  drive.Set(Keys::kPieHitCount, 97);
  StartRound(drive, kScene);
  StopFoods();
  for (Seat seat : {Blue, Green, Yellow}) Thrower(seat).IsMove = false;
  const auto hit = [&](std::string_view thrower, Seat struck) {
    Put(struck, {0, -0.4f});
    drive.Wait(Time::kStep);
    ThrowFrom(thrower, {-1.5f, -0.4f}, 0);
    drive.Wait(0.3f);
    // Moves the struck seat off the line y = -0.4, so that it does not stop the next pie meant for
    // another.
    Put(struck, {0, 3});
  };
  // Neither a hit on a team-mate nor one by Yellow counts, so the stored number stays at 97.
  hit("PlayerRed", Yellow);
  hit("PlayerYellow", Blue);
  EXPECT_EQ(drive.Get<int>("PieHitCount"), 97);
  hit("PlayerRed", Blue);
  hit("PlayerRed", Green);
  EXPECT_EQ(drive.Get<int>("PieHitCount"), 99);
  EXPECT_THAT(unlocks.numbers, testing::IsEmpty());
  // The third counted hit is the hundredth: it unlocks the achievement, while the stored count
  // stays at 99.
  hit("PlayerRed", Blue);
  EXPECT_THAT(unlocks.numbers, testing::ElementsAre(PieGameController::kAchievement));
  EXPECT_EQ(drive.Get<int>("PieHitCount"), 99);
}

}  // namespace
}  // namespace tumbrelin
