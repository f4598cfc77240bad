#include <gmock/gmock.h>

#include "core/minigame/object_poller.h"
#include "minigames/racing/bumper/ball_player_script.h"
#include "minigames/racing/bumper/bumper_car_game_controller.h"
#include "minigames/racing/bumper/bumper_light_game_controller.h"
#include "minigames/racing/bumper/bumper_tags.h"
#include "minigames/racing/bumper/light_ball.h"
#include "minigames/racing/bumper/metal_ball_script.h"
#include "support/rounds.h"

namespace tumbrelin {
namespace {

using enum Seat;
using testing::ElementsAre;

constexpr std::string_view kCars = "Bumpercar", kLight = "Bumpercar2";

BumperCarGameController& Cars() { return RoundController::Current<BumperCarGameController>(); }
BumperLightGameController& Light() { return RoundController::Current<BumperLightGameController>(); }
BallPlayerscript& Car(Seat seat) { return PlayerOf<BallPlayerscript>(seat); }

/// The middle of a seat's net, and the way into it.
Object& GoalOf(Seat seat) { return *Scene::Current().Find(BumperTags::kGoalOf[seat]); }

/// A ball from the pool that starts just inside a seat's net, heading in.
Object& BallInto(Seat seat) {
  const Object& goal = GoalOf(seat);
  // The goal's own up points out of the arena.
  return *ObjectPoller::Instance().SpawnFromPool(BumperTags::kBall, goal.Position(), goal.Rotation());
}

std::vector<BouncingBall*> BallsInPlay() {
  std::vector<BouncingBall*> balls;
  Scene::Current().FindIf([&](Object& object) {
    auto* ball = object.Get<BouncingBall>();
    if (ball && object.IsActive() && !ball->IsFinish) balls.push_back(ball);
    return false;
  });
  return balls;
}

void Press(Driver& drive, Seat seat) {
  drive.Hold(seat);
  drive.Wait(Time::kFrame);
  drive.Release(seat);
}

void TakeLives(Driver& drive, Seat seat, int lives) {
  for (int i = 0; i < lives; ++i) {
    BallInto(seat);
    drive.Wait(0.1f);
  }
}

TEST(BumperCar, ABallInAGoalCostsALifeOnceForEachLaunch) {
  Driver drive;
  StartRound(drive, kCars, {.humans = 4});
  Object& ball = BallInto(Red);
  drive.Wait(0.2f);
  EXPECT_EQ(Cars().LivesOf(Red), 4);
  // Fading in the net, it is carried across another goal and back through its own.
  ball.Require<Body>().Teleport(GoalOf(Blue).Position());
  drive.Wait(0.2f);
  ball.Require<Body>().Teleport(GoalOf(Red).Position() + Vec2(0.1f, 0));
  drive.Wait(0.2f);
  EXPECT_EQ(Cars().LivesOf(Red), 4);
  EXPECT_EQ(Cars().LivesOf(Blue), 5);
  drive.Wait(2.5f);
  EXPECT_FALSE(ball.IsActive()) << "back in the pool";
}

TEST(BumperCar, SeatsOutOnTheSameFrameGoOnSuccessiveFramesAndArePlacedSo) {
  Driver drive;
  StartRound(drive, kCars, {.humans = 4, .mode = MatchMode::Tournament});
  TakeLives(drive, Red, 4);
  TakeLives(drive, Yellow, 4);
  TakeLives(drive, Green, 4);
  BallInto(Green);
  BallInto(Red);
  drive.Wait(Time::kFrame * 3);
  EXPECT_THAT(Cars().Names(), ElementsAre(Red, Green)) << "in seat order, whatever the order of the goals";
  EXPECT_FALSE(Cars().IsGameOver());
  EXPECT_TRUE(IsShown("WallLineRed")) << "its goal is walled off";
  EXPECT_FALSE(IsShown("PlayerLineRed"));
  TakeLives(drive, Yellow, 1);
  drive.Wait(0.1f);
  ASSERT_TRUE(Cars().IsGameOver());
  EXPECT_EQ(ShownWinners(), std::vector{Blue});
  EXPECT_EQ(RoundPoints(), (Points{0, 3, 1, 2}));
}

TEST(BumperCar, OnceTheRoundIsOverNoLifeIsLostAndNobodyExplodes) {
  Driver drive;
  StartRound(drive, kCars, {.humans = 2, .bots = false, .mode = MatchMode::Tournament});
  EXPECT_TRUE(IsShown("WallLineGreen")) << "a goal without a seat is walled from the start";
  TakeLives(drive, Blue, 5);
  drive.Wait(0.1f);
  ASSERT_TRUE(Cars().IsGameOver()) << "with two seats the first out ends the round";
  TakeLives(drive, Red, 5);
  drive.Wait(0.5f);
  EXPECT_EQ(Cars().LivesOf(Red), 5);
  EXPECT_TRUE(Cars().Player[Red]) << "still there";
  EXPECT_EQ(RoundPoints(), (Points{3, 0, 0, 0}));
}

TEST(BumperCar, ThePressOfAButtonWhoseCarIsGoneDoesNothing) {
  Driver drive;
  StartRound(drive, kCars, {.humans = 2, .bots = true});
  TakeLives(drive, Red, 5);
  drive.Wait(0.1f);
  ASSERT_FALSE(Cars().Player[Red]);
  ASSERT_TRUE(IsShown("ButtonRed"));
  Press(drive, Red);
  drive.Tap("ButtonRed");
  drive.Wait(0.5f);
  EXPECT_EQ(Log::ErrorCount(), 0);
  EXPECT_FALSE(Cars().IsGameOver()) << "Blue plays on";
}

TEST(BumperCar, AHumanCarStandsUntilItsFirstPressThenRunsToARailEndAndTurnsAtEachPress) {
  Driver drive;
  StartRound(drive, kCars, {.humans = 4});
  BallPlayerscript& red = Car(Red);
  const Vec2 start = red.Self().Position();
  drive.Wait(1);
  EXPECT_EQ(red.Self().Position(), start);
  Press(drive, Red);
  drive.Wait(2);
  EXPECT_NEAR(Distance(start, red.MaxPosition()), 0, 1e-3f) << "it waits at one end";
  EXPECT_NEAR(Distance(red.Self().Position(), red.MinPosition()), 0, 1e-3f) << "and stops at the other";
  Press(drive, Red);
  drive.Wait(0.2f);
  const Vec2 back = red.Self().Position();
  drive.Wait(0.2f);
  EXPECT_LT(Distance(red.Self().Position(), red.MaxPosition()), Distance(back, red.MaxPosition()));
}

TEST(BumperCar, WithOneHumanOutTheOfferComesThreeSecondsLaterWhileTheBotsPlayOn) {
  Driver drive;
  StartRound(drive, kCars, {.humans = 1});
  TakeLives(drive, Red, 5);
  drive.Wait(2.5f);
  EXPECT_FALSE(IsShown("EndGameCanvas"));
  drive.Wait(0.7f);
  ASSERT_TRUE(IsShown("EndGameCanvas"));
  drive.Tap("EndGameRound");
  drive.Wait(0.1f);
  EXPECT_TRUE(Cars().IsGameOver());
}

/// The ball count and the balls in play agree in every frame of a busy round, though the ring reuses its oldest copy.
TEST(BumperCar, TheBallRingCoversFourLiveBallsAndThoseFadingInTheNets) {
  for (std::string_view scene : {kCars, kLight}) {
    int most = 0;
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
      Driver drive({.seed = seed});
      StartRound(drive, scene, {.humans = 1});
      for (float time = 0; time < 90 && !RoundController::Current().IsGameOver(); time += Time::kFrame) {
        drive.Wait(Time::kFrame);
        const BallFeed& feed = scene == kCars ? Cars().Arena.Feed : Light().Arena.Feed;
        ASSERT_EQ(feed.BallCount, static_cast<int>(BallsInPlay().size())) << scene << " at " << time << " s";
        most = std::max(most, feed.BallCount);
      }
    }
    EXPECT_EQ(most, 4) << scene;
  }
}

/// Humans who never press leave their cars at the ends of their rails: still, every ball finds a goal.
TEST(BumperCar, NoBallBouncesForEver) {
  for (std::string_view scene : {kCars, kLight}) {
    Driver drive({.seed = 11});
    StartRound(drive, scene, {.humans = 4});
    std::map<const BouncingBall*, float> launched;
    for (float time = 0; time < 120; time += Time::kFrame) {
      drive.Wait(Time::kFrame);
      std::erase_if(launched, [](const auto& entry) { return entry.first->IsFinish; });
      for (BouncingBall* ball : BallsInPlay()) launched.try_emplace(ball, time);
      for (const auto& [ball, at] : launched) ASSERT_LT(time - at, 40) << scene << ": a ball in play since " << at;
      if (RoundController::Current().IsGameOver()) break;
    }
  }
}

/// Sends Red's car towards the ball coming nearest its goal, as a player who watches the balls would.
void DefendAsRed(Driver& drive, float seconds) {
  for (float time = 0; time < seconds && !RoundController::Current().IsGameOver() && Cars().Player[Red];
       time += Time::kFrame) {
    BallPlayerscript& red = Car(Red);
    const Vec2 goal = GoalOf(Red).Position(), at = red.Self().Position();
    const BouncingBall* nearest = nullptr;
    for (BouncingBall* ball : BallsInPlay()) {
      if (!nearest || Distance(ball->Self().Position(), goal) < Distance(nearest->Self().Position(), goal)) {
        nearest = ball;
      }
    }
    if (nearest) {
      const Vec2 rail = Normalized(red.MaxPosition() - red.MinPosition());
      const float ahead = Dot(nearest->Self().Position() - at, rail);
      const float going = Dot(red.Self().Position() - red.MinPosition(), rail);
      static float last = 0;
      const bool stands = !red.IsStart() || std::abs(going - last) < 1e-4f;
      const bool wrongWay = std::abs(ahead) > 0.35f && (stands || (going - last) * ahead < 0);
      last = going;
      if (wrongWay) {
        Press(drive, Red);
        continue;
      }
    }
    drive.Wait(Time::kFrame);
  }
}

TEST(BumperCar, BotsWinInTurnAndAWatchfulHumanOutlastsThemSometimes) {
  constexpr float kLongest = 240;  // seconds
  ExpectFairRounds(kCars, kLongest, [&](Driver& drive, std::uint64_t) { DefendAsRed(drive, kLongest); });
}

TEST(BumperLight, AnOwnersBallWinsItAPointInAnotherGoalAndCostsOneInItsOwn) {
  Driver drive;
  StartRound(drive, kLight, {.humans = 4});
  const auto score = [&](Seat owner, Seat goal) {
    Object& ball = BallInto(goal);
    ball.SetName(ObjectNameOf(owner));
    drive.Wait(0.1f);
  };
  score(Red, Blue);
  score(Red, Green);
  score(Blue, Blue);
  score(Green, Green);
  EXPECT_EQ(Light().ScoreOf(Red), 2);
  EXPECT_EQ(Light().ScoreOf(Blue), 0) << "no point is lost below 0";
  score(Red, Red);
  EXPECT_EQ(Light().ScoreOf(Red), 1);
  EXPECT_EQ(Light().ScoreOf(Blue), 0) << "nobody else gains from an own goal";
}

TEST(BumperLight, ABallHandedOutAgainIsWhiteAndScoresForNobodyUntilTouched) {
  Driver drive;
  StartRound(drive, kLight, {.humans = 4});
  Object& first = BallInto(Blue);
  LightBall& light = first.Require<LightBall>();
  light.PlayerKey = Red;
  first.SetName(ObjectNameOf(Red));
  light.GetColor();
  drive.Wait(0.1f);
  ASSERT_EQ(Light().ScoreOf(Red), 1);
  // The ring comes round to the same ball.
  Object* again = nullptr;
  while (again != &first)
    again = ObjectPoller::Instance().SpawnFromPool(BumperTags::kBall, GoalOf(Green).Position(), 0);
  drive.Wait(0.1f);
  EXPECT_EQ(Light().ScoreOf(Red), 1);
  EXPECT_FALSE(light.Owner());
  EXPECT_EQ(light.MySprite->Tint, kWhite);
}

TEST(BumperLight, TheFirstToFiveEndsTheRoundAndTwoAtOnceBothWin) {
  Driver drive;
  StartRound(drive, kLight, {.humans = 4, .mode = MatchMode::Tournament});
  for (int point = 0; point < 4; ++point) {
    for (Seat seat : {Red, Green}) {
      BallInto(Blue).SetName(ObjectNameOf(seat));
    }
    drive.Wait(0.1f);
  }
  BallInto(Yellow).SetName(ObjectNameOf(Blue));
  drive.Wait(0.1f);
  ASSERT_FALSE(Light().IsGameOver());
  BallInto(Blue).SetName(ObjectNameOf(Red));
  BallInto(Blue).SetName(ObjectNameOf(Green));
  drive.Wait(0.1f);
  ASSERT_TRUE(Light().IsGameOver());
  EXPECT_EQ(ShownWinners(), (std::vector{Red, Green}));
  EXPECT_EQ(RoundPoints(), (Points{3, 1, 3, 0}));
  BallInto(Blue).SetName(ObjectNameOf(Red));
  drive.Wait(0.1f);
  EXPECT_EQ(Light().ScoreOf(Red), 5) << "never past five";
}

}  // namespace
}  // namespace tumbrelin
