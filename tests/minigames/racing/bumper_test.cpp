/*
 * Plays the two bumper scenes, one where seats lose lives and one where the owners of balls score
 * points, and checks goals, ball supply, bots and endings. Many tests put pool balls into a net or
 * on a chosen line with BallInto or BallAt, wait a few frames and read the controller. Tests that
 * hold for both scenes loop over the two names and reach the ball supply through FeedOf.
 * DefendAsRed plays Red's seat in the fairness tests. The helpers look things up in the current
 * scene and round, so one has to be loaded first.
 */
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
  // The predicate collects and then returns false each time, so the search never settles on an
  // object and goes through them all. Balls resting in the pool are inactive and those fading in a
  // net have IsFinish set; neither kind counts as in play.
  Scene::Current().FindIf([&](Object& object) {
    auto* ball = object.Get<BouncingBall>();
    if (ball && object.IsActive() && !ball->IsFinish) balls.push_back(ball);
    return false;
  });
  return balls;
}

/// A ball from the pool at `at`, rolling along `velocity`.
Object& BallAt(Vec2 at, Vec2 velocity) {
  // A ball's up is its heading, hence the 90 degrees taken off: for a velocity of (2, 0) the angle
  // is 0 and the rotation -90, which turns up to the right. The velocity is then set outright, in
  // place of any speed the spawn gave.
  Object& ball = *ObjectPoller::Instance().SpawnFromPool(BumperTags::kBall, at, AngleOf(velocity) - 90);
  ball.Require<Body>().SetVelocity(velocity);
  return ball;
}

BallFeed& FeedOf(std::string_view scene) { return scene == kCars ? Cars().Arena.Feed : Light().Arena.Feed; }

void Press(Driver& drive, Seat seat) {
  drive.Hold(seat);
  // The button stays down for one frame, so that a frame sees it held before the release.
  drive.Wait(Time::kFrame);
  drive.Release(seat);
}

// Sends the balls 0.1 s apart, so that each goal is dealt with before the next ball comes. In the
// cars scene a seat starts with five lives, so four balls leave it with one.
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
  // Points follow the order of leaving: Red, first out, gets 0, Green 1, Yellow 2, and Blue, who
  // stayed, 3.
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
  // The fifth ball goes in up to 0.1 s before TakeLives returns, so after this wait Red has been
  // out for about 2.5 to 2.6 s. The next wait brings that to 3.2 or 3.3 s, past the three seconds.
  drive.Wait(2.5f);
  EXPECT_FALSE(IsShown("EndGameCanvas"));
  drive.Wait(0.7f);
  ASSERT_TRUE(IsShown("EndGameCanvas"));
  drive.Tap("EndGameRound");
  drive.Wait(0.1f);
  EXPECT_TRUE(Cars().IsGameOver());
}

/// The pause between balls is measured by the clock, so that it neither drifts nor comes a frame late.
TEST(BumperCar, BallsComeEveryTwoPointThreeSecondsFromTwoSecondsIn) {
  for (std::string_view scene : {kCars, kLight}) {
    Driver drive;
    LoadRound(drive, scene, {.humans = 4});
    std::vector<float> launches;
    while (launches.size() < 4 && Time::SinceSceneStart() < 12) {
      drive.Wait(Time::kFrame);
      const BallFeed& feed = FeedOf(scene);
      // The feed's timer restarts at each launch, so a reading under half a frame means that a
      // ball left in this very frame. Half a frame rather than 0 allows for rounding.
      if (feed.timer.Elapsed() < Time::kFrame / 2) launches.push_back(Time::SinceSceneStart());
    }
    ASSERT_EQ(launches.size(), 4u) << scene;
    const std::array expected{2.0f, 4.3f, 6.6f, 8.9f};
    for (std::size_t ball = 0; ball < launches.size(); ++ball) {
      // Launches are due at 2 + 2.3n seconds. If each pause ran one frame long, the fourth ball
      // would be three frames late, far outside the half frame allowed.
      EXPECT_NEAR(launches[ball], expected[ball], Time::kFrame / 2) << scene << ", ball " << ball + 1;
    }
  }
}

TEST(BumperCar, TheEndRoundOfferStandsClearOfTheArenaOnWideAndSquareScreens) {
  constexpr float kArenaReach = 5.9f;  // units from the middle to the outside of the frame round the nets
  for (std::string_view scene : {kCars, kLight}) {
    for (Vec2 size : {Vec2(1280, 720), Vec2(1024, 768)}) {
      SCOPED_TRACE(testing::Message() << scene << " at " << size.x << "x" << size.y);
      Driver drive({.size = size});
      StartRound(drive, scene, {.humans = 2, .bots = false});
      RoundController::Current().OfferEnd();
      drive.Wait(0.5f);
      const Object& button = *Scene::Current().Find("EndGameRound");
      const Bounds local = button.Require<UiRect>().Local();
      const Vec2 one = Screen::PixelOf(button, local.min), other = Screen::PixelOf(button, local.max);
      const Object& arena = *Scene::Current().Find("Arena");
      const Vec2 corner = Screen::PixelOf(arena, Vec2(-kArenaReach)),
                 opposite = Screen::PixelOf(arena, Vec2(kArenaReach));
      EXPECT_LT(std::max(one.x, other.x), std::min(corner.x, opposite.x)) << "it lies left of the arena";
      EXPECT_GE(std::min(one.x, other.x), 0) << "and on the screen";
    }
  }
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
        const BallFeed& feed = FeedOf(scene);
        ASSERT_EQ(feed.BallCount, static_cast<int>(BallsInPlay().size())) << scene << " at " << time << " s";
        most = std::max(most, feed.BallCount);
      }
    }
    // The peak over all four seeds must be exactly 4: the limit is reached and not passed.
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
      // Finished balls are dropped first, because the pool hands the same objects out again and a
      // relaunched ball must get a new time. try_emplace keeps the time at which a ball was first
      // seen, so its age grows from the launch.
      std::erase_if(launched, [](const auto& entry) { return entry.first->IsFinish; });
      for (BouncingBall* ball : BallsInPlay()) launched.try_emplace(ball, time);
      for (const auto& [ball, at] : launched) ASSERT_LT(time - at, 40) << scene << ": a ball in play since " << at;
      if (RoundController::Current().IsGameOver()) break;
    }
  }
}

TEST(BumperCar, ABotsCarGoesAcrossItsGoalToSendBackABallComingAtItsSide) {
  for (std::string_view scene : {kCars, kLight}) {
    Driver drive;
    StartRound(drive, scene, {.humans = 1});
    FeedOf(scene).MostBalls = 0;
    // Blue's goal is on the right; the ball comes at it well off the middle of the car.
    const Vec2 car = Car(Blue).Self().Position();
    Object& ball = BallAt({0.5f, car.y + 1}, {2, 0});
    drive.Wait(2);
    EXPECT_LT(ball.Require<Body>().Velocity().x, 0) << scene << ": sent back";
    EXPECT_FALSE(ball.Require<BouncingBall>().IsFinish) << scene;
    EXPECT_GT(Distance(Car(Blue).Self().Position(), car), 0.3f) << scene << ": the car went to meet it";
  }
}

TEST(BumperLight, ABotLetsGoABallThatIsAlreadyPastItsCar) {
  Driver drive;
  StartRound(drive, kLight, {.humans = 1});
  Light().Arena.Feed.MostBalls = 0;
  // Red's ball slips in behind Blue's car, beside it: touching it now could only be an own goal.
  const Vec2 car = Car(Blue).Self().Position();
  // The car faces left, so 0.2 to the right is behind it, and the ball rolls on into Blue's goal.
  // The ball's name says whose it is, so Red gets the point as long as no touch renames it.
  Object& ball = BallAt(car + Vec2(0.2f, 1.1f), {1, 0});
  ball.SetName(ObjectNameOf(Red));
  drive.Wait(2);
  EXPECT_EQ(Light().ScoreOf(Red), 1);
  EXPECT_EQ(ball.Name(), ObjectNameOf(Red)) << "Blue never touched it";
}

/// Sends Red's car to where the ball nearest its goal will cross its rail, as a player who watches the balls would;
/// a ball that has already got past the car is let go.
void DefendAsRed(Driver& drive, float seconds) {
  float last = 0;
  for (float time = 0;
       time < seconds && !RoundController::Current().IsGameOver() && RoundController::Current().Player[Red];
       time += Time::kFrame) {
    // Fetched anew in each pass, after the loop's condition has found Red's player still there,
    // since a car is gone once its seat is out.
    BallPlayerscript& red = Car(Red);
    const Vec2 goal = GoalOf(Red).Position(), at = red.Self().Position(), in = red.Self().Up();
    const BouncingBall* nearest = nullptr;
    for (BouncingBall* ball : BallsInPlay()) {
      if (Dot(ball->Self().Position() - at, in) <= 0) continue;
      if (!nearest || Distance(ball->Self().Position(), goal) < Distance(nearest->Self().Position(), goal)) {
        nearest = ball;
      }
    }
    if (nearest) {
      Vec2 meet = nearest->Self().Position();
      const Vec2 velocity = nearest->Self().Require<Body>().Velocity();
      // gap is how far the ball is in front of the rail and closing how fast it comes nearer, so
      // their quotient is the time to the crossing. A ball 3 units off, closing at 2 and drifting
      // sideways at 1, crosses in 1.5 s, 1.5 units further along. A ball that is not closing has
      // no such time, so its present place is used.
      const float gap = Dot(meet - at, in), closing = -Dot(velocity, in);
      if (closing > 0) meet += velocity * (gap / closing);
      const Vec2 rail = Normalized(red.MaxPosition() - red.MinPosition());
      const float ahead = Dot(meet - at, rail);
      const float going = Dot(red.Self().Position() - red.MinPosition(), rail);
      // A press starts a standing car or turns a running one, so Red presses only when the
      // crossing is more than 0.35 away along the rail and the car stands or moves away from it.
      // With ahead at 0.8 and a last move of -0.05 the product is -0.04, so it presses; with +0.05
      // it lets the car run on.
      const bool stands = !red.IsStart() || std::abs(going - last) < 1e-4f;
      const bool wrongWay = std::abs(ahead) > 0.35f && (stands || (going - last) * ahead < 0);
      last = going;
      if (wrongWay) {
        // Press already waits one frame, so the wait below is skipped and each pass of the loop
        // still takes one frame.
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

TEST(BumperLight, BotsWinInTurnAndAWatchfulHumanOutscoresThemSometimes) {
  constexpr float kLongest = 240;  // seconds
  ExpectFairRounds(kLight, kLongest, [&](Driver& drive, std::uint64_t) { DefendAsRed(drive, kLongest); });
}

TEST(BumperLight, AnOwnersBallWinsItAPointInAnotherGoalAndCostsOneInItsOwn) {
  Driver drive;
  StartRound(drive, kLight, {.humans = 4});
  const auto score = [&](Seat owner, Seat goal) {
    Object& ball = BallInto(goal);
    // The owner goes by the ball's name, which has to be set before the frames run in which the
    // goal takes the ball.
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
  // The pool reuses its oldest copy, so spawning on comes back to the first ball. The copies
  // passed on the way go into Green's net unowned, so they must not change Red's score either.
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
  // Both fifth points fall due before the next wait, so neither seat can win ahead of the other.
  // They share first place and its 3 points; Blue, with one point scored, comes third, which pays
  // 1, and Yellow gets 0.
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
