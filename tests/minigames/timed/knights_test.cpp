#include <gmock/gmock.h>

#include "core/session/achievement_gate.h"
#include "minigames/kit/arena.h"
#include "minigames/timed/knights/ballon_script.h"
#include "minigames/timed/knights/ballons_controller.h"
#include "minigames/timed/knights/knights_game_controller.h"
#include "minigames/timed/knights/knights_player.h"
#include "support/rounds.h"

namespace tumbrelin {
namespace {

using enum Seat;

KnightsGameController& Game() { return RoundController::Current<KnightsGameController>(); }
KnightsPlayer& Knight(Seat seat) { return PlayerOf<KnightsPlayer>(seat); }
BallonsController& Balloons() { return *Game().Balloons; }

std::vector<Ref<Object>> BalloonsOut() { return Scene::Current().FindAllWithTag("Box"); }

/// An active balloon now named so: a seat's object name, or "Bonus".
Object* BalloonNamed(std::string_view name) {
  for (const Ref<Object>& balloon : BalloonsOut()) {
    if (balloon->Name() == name) return &*balloon;
  }
  return nullptr;
}

/// The same, waiting out a bonus that has taken that colour away for a while.
Object& AwaitBalloon(Driver& drive, std::string_view name) {
  for (int frame = 0; !BalloonNamed(name) && frame < 600; ++frame) drive.Wait(Time::kFrame);
  Object* balloon = BalloonNamed(name);
  EXPECT_NE(balloon, nullptr) << name;
  return balloon ? *balloon : *BalloonsOut().front();
}

/// Puts a balloon where a knight's lance is about to go, and keeps it from drifting off.
void HoldOnLance(Object& balloon, const KnightsPlayer& knight) {
  balloon.Require<Body>().Teleport(knight.MyCol->Self().Position() + knight.Heading() * 0.2f);
  balloon.Require<BallonScript>().MyDir = Vec2(0);
}

/// Walks a human a little towards the middle, lets go, and gives the thrust time to land on `balloon`.
void ThrustAt(Driver& drive, Seat seat, Object& balloon) {
  KnightsPlayer& knight = Knight(seat);
  drive.Stick(seat, Normalized(Vec2(0.1f, 0) - knight.Self().Position()));
  drive.Wait(0.3f);
  HoldOnLance(balloon, knight);
  drive.Release(seat);
  drive.Wait(0.1f);
}

/// Red heads for the nearest balloon of its own colour, or the rainbow one, and lets go once its lance is near it.
/// Then it takes a moment, as a player does, to see where the next one is.
void HeadForBalloons(Driver& drive) {
  constexpr float kLetGoAt = 1.5f;  // units from the middle
  constexpr float kLooking = 1.2f;  // seconds
  bool walking = false;
  float walked = 0;  // seconds, since the last letting go
  while (!Game().IsGameOver()) {
    KnightsPlayer& red = Knight(Red);
    const Vec2 from = red.Self().Position();
    const Object* target = nullptr;
    for (const Ref<Object>& balloon : BalloonsOut()) {
      if (balloon->Name() != "PlayerRed" && balloon->Name() != "Bonus") continue;
      if (!target || Distance(balloon->Position(), from) < Distance(target->Position(), from)) target = &*balloon;
    }
    if (target && red.IsFree()) {
      const Vec2 way = target->Position() - from;
      if (Length(way) > kLetGoAt || walked < 2 * KnightsPlayer::kArmedAfter) {
        drive.Stick(Red, Normalized(way));
        walking = true;
        walked += Time::kFrame;
      } else {
        drive.Release(Red);
        walking = false;
        walked = 0;
        drive.Wait(kLooking);
      }
    } else if (walking) {
      drive.Release(Red);
      walking = false;
    }
    drive.Wait(Time::kFrame);
  }
}

TEST(Knights, ALanceThrustsOnlyOnLettingGoAfterWalkingAndScoresByTheBalloonsColour) {
  Driver drive;
  StartRound(drive, "KnightsGame", {.humans = 2, .bots = false});
  ASSERT_EQ(BalloonsOut().size(), 12u);
  KnightsPlayer& red = Knight(Red);
  drive.Wait(1);
  EXPECT_FALSE(red.IsHit) << "thrust without walking";
  drive.Stick(Red, {0.99f, 0.05f});
  drive.Wait(0.1f);
  drive.Release(Red);
  drive.Wait(Time::kFrame);
  EXPECT_FALSE(red.IsHit) << "thrust after too short a walk";

  Object& own = *BalloonNamed("PlayerRed");
  ThrustAt(drive, Red, own);
  EXPECT_EQ(Game().ScoreOf(Red), 1);
  // It is back at once, somewhere else.
  EXPECT_TRUE(own.IsActive());
  EXPECT_EQ(own.Name(), "PlayerRed");
  EXPECT_GT(Distance(own.Position(), red.MyCol->Self().Position()), 0.5f);

  drive.Wait(1);
  ThrustAt(drive, Red, *BalloonNamed("PlayerBlue"));
  ThrustAt(drive, Red, *BalloonNamed("PlayerGreen"));
  EXPECT_EQ(Game().ScoreOf(Red), -1);
  EXPECT_EQ(Game().Board->ColorText[Red]->Value(), "-1");
  EXPECT_EQ(Game().ScoreOf(Blue), 0);
  EXPECT_EQ(BalloonsOut().size(), 12u);
}

TEST(Knights, TheRainbowBalloonGivesItsPopperEveryBalloonForFourSecondsAndNothingElse) {
  Driver drive;
  StartRound(drive, "KnightsGame", {.humans = 2, .bots = false});
  ASSERT_TRUE(drive.Until("Bonus", BallonsController::kFirstBonusWait + 0.1f));
  EXPECT_GT(Time::SinceSceneStart(), BallonsController::kFirstBonusWait);
  ThrustAt(drive, Blue, *BalloonNamed("Bonus"));
  EXPECT_EQ(Game().ScoreOf(Blue), 0);
  EXPECT_TRUE(Balloons().IsBonus);
  for (const Ref<Object>& balloon : BalloonsOut()) EXPECT_EQ(balloon->Name(), "PlayerBlue");

  // One that comes back during the bonus is Blue's too, for Blue and for Blue's bot alike.
  Object& first = *BalloonsOut().front();
  ThrustAt(drive, Blue, first);
  EXPECT_EQ(Game().ScoreOf(Blue), 1);
  EXPECT_EQ(first.Name(), "PlayerBlue");
  EXPECT_EQ(first.Layer(), 17);
  drive.Wait(0.3f);
  ThrustAt(drive, Red, *BalloonsOut().back());
  EXPECT_EQ(Game().ScoreOf(Red), -1);

  drive.Wait(BallonsController::kBonusTime + 1);
  EXPECT_FALSE(Balloons().IsBonus);
  int reds = 0;
  for (const Ref<Object>& balloon : BalloonsOut()) reds += balloon->Name() == "PlayerRed";
  EXPECT_EQ(reds, BallonsController::kBalloonsOfAColour);
}

TEST(Knights, ALanceLeavesAnotherKnightDizzyOnceAtATime) {
  Driver drive;
  StartRound(drive, "KnightsGame", {.humans = 2, .bots = false});
  KnightsPlayer& red = Knight(Red);
  KnightsPlayer& blue = Knight(Blue);
  red.Self().Require<Body>().Teleport({-3, 0});
  blue.Self().Require<Body>().Teleport({3, 0});
  drive.Stick(Red, {0.99f, 0.05f});
  drive.Wait(0.3f);
  blue.Self().Require<Body>().Teleport(red.MyCol->Self().Position() + Vec2(0.3f, 0));
  drive.Release(Red);
  drive.Wait(0.2f);
  ASSERT_TRUE(blue.IsStunned());
  EXPECT_FALSE(red.IsStunned());
  red.Self().Require<Body>().Teleport({-3, 0});

  drive.Wait(0.3f);
  const Vec2 reeling = blue.Self().Position();
  drive.Stick(Blue, {-0.99f, 0.05f});
  drive.Wait(0.7f);
  // Nudged by a balloon at most, but not walking.
  EXPECT_LT(Distance(blue.Self().Position(), reeling), 0.1f);
  // A second thrust while it reels does not make the stun last longer.
  red.Self().Require<Body>().Teleport(reeling - Vec2(1.2f, 0));
  red.KnightsHit();
  drive.Wait(1.4f);
  EXPECT_FALSE(blue.IsStunned());
  drive.Wait(0.3f);
  EXPECT_GT(Distance(blue.Self().Position(), reeling), 0.5f);
}

TEST(Knights, NothingMovesOrScoresOnceTheRoundIsOver) {
  Driver drive;
  StartRound(drive, "KnightsGame", {.humans = 2, .bots = false});
  drive.Wait(63.8f);
  KnightsPlayer& red = Knight(Red);
  Object& own = *BalloonNamed("PlayerRed");
  // A thrust that is still under way when the time is up.
  drive.Stick(Red, {0.99f, 0.05f});
  drive.Wait(0.3f);
  drive.Release(Red);
  ASSERT_TRUE(drive.Until("GameOverPanel", 2));
  const int score = Game().ScoreOf(Red);
  HoldOnLance(own, red);
  red.MyCol->SetEnabled(true);
  red.IsHit = true;
  own.Require<BallonScript>().MyDir = {1, 0};
  const Vec2 knight = red.Self().Position(), balloon = own.Position();
  drive.Wait(1);
  EXPECT_EQ(Game().ScoreOf(Red), score);
  EXPECT_TRUE(own.IsActive());
  EXPECT_EQ(own.Position(), balloon);
  EXPECT_EQ(red.Self().Position(), knight);
}

TEST(Knights, PointsFollowTheScoresBelowZeroToo) {
  const struct {
    Match match;
    Points scores, points;
    std::vector<Seat> winners;
  } cases[] = {
      {{1, true, MatchMode::Tournament}, {30, 30, 10, 5}, {3, 3, 1, 0}, {Red, Blue}},
      {{4, false, MatchMode::Board}, {-2, 4, 1, -5}, {1, 3, 2, 0}, {Blue}},
      // The seats that nobody plays take no part.
      {{2, false, MatchMode::Tournament}, {-3, -1, 0, 0}, {0, 3, 0, 0}, {Blue}},
      {{4, true, MatchMode::Quick}, {0, 0, 0, 0}, {0, 0, 0, 0}, {}},
  };
  Driver drive;
  for (const auto& [match, scores, points, winners] : cases) {
    SCOPED_TRACE(testing::PrintToString(scores));
    StartRound(drive, "KnightsGame", match);
    for (Seat seat : Game().ActivePlayers()) Game().AddScore(seat, scores[Index(seat)] - Game().ScoreOf(seat));
    Game().GameOver();
    EXPECT_EQ(ShownWinners(), winners);
    EXPECT_EQ(RoundPoints(), points);
  }
}

TEST(Knights, OnlyASoloHumansThirtiethOwnPopEarnsTheAchievement) {
  constexpr int kNumber = KnightsGameController::kAchievement;
  for (int humans : {2, 1}) {
    SCOPED_TRACE(humans);
    Driver drive;
    StartRound(drive, "KnightsGame", {.humans = humans});
    // Nobody else lances, so every thrust of Red's lands.
    for (Seat seat : {Blue, Green, Yellow}) PlayerOf(seat).SetEnabled(false);
    // Counted by the score, since a thrust may miss or take two at once.
    int own = 0;
    for (int pop = 1; own < KnightsGameController::kAchievementPops; ++pop) {
      EXPECT_EQ(Achievements::IsLocked(kNumber), Knight(Red).KnightCount < KnightsGameController::kAchievementPops);
      const bool mine = pop % 5 != 0;
      const int before = Game().ScoreOf(Red);
      ThrustAt(drive, Red, AwaitBalloon(drive, mine ? "PlayerRed" : "PlayerGreen"));
      own += std::max(Game().ScoreOf(Red) - before, 0);
      drive.Wait(0.2f);
    }
    EXPECT_EQ(Achievements::IsLocked(kNumber), humans > 1);
  }
}

TEST(Knights, BotsScoreEveryRoundKeepTheBalloonsInsideAndAreFairToAHumanWhoHeadsForThem) {
  for (std::uint64_t seed = 1; seed <= 5; ++seed) {
    SCOPED_TRACE(seed);
    Driver drive({.seed = seed});
    StartRound(drive, "KnightsGame");
    while (!Game().IsGameOver()) {
      drive.Wait(0.25f);
      for (const Ref<Object>& balloon : BalloonsOut()) {
        ASSERT_TRUE(kWalkingField.Contains(balloon->Position())) << testing::PrintToString(balloon->Position());
      }
    }
    for (Seat bot : {Blue, Green, Yellow}) EXPECT_GT(Game().ScoreOf(bot), 0) << NameOf(bot);
  }
  ExpectFairRounds("KnightsGame", 67, [](Driver& drive, std::uint64_t) { HeadForBalloons(drive); });
}

}  // namespace
}  // namespace tumbrelin
