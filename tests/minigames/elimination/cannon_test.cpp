/*
 * Plays rounds of CannonGame through a Driver and checks reload times, lives, bot fire and
 * fairness. A test loads a round, lets the driver advance time, and then reads the controller, the
 * cannons and the scene. Hits are not aimed: a ball is taken from the pool right beside its
 * target, so the result depends on the hit rules and not on where a barrel points. The waits
 * between strikes matter, because a cannon that was just hit is guarded for a while. The last two
 * tests instead play seeded rounds and judge the outcome as a whole.
 */
#include <gmock/gmock.h>

#include <random>

#include "core/minigame/object_poller.h"
#include "minigames/elimination/cannon/cannon_game_ball_script.h"
#include "minigames/elimination/cannon/cannon_game_controller.h"
#include "minigames/elimination/cannon/cannon_player.h"
#include "minigames/elimination/cannon/cannon_tags.h"
#include "support/rounds.h"

namespace tumbrelin {
namespace {

using enum Seat;
using testing::ElementsAre;

CannonPlayer& Cannon(Seat seat) { return PlayerOf<CannonPlayer>(seat); }
CannonGameController& Controller() { return RoundController::Current<CannonGameController>(); }

// Uses FindIf as a plain loop: the predicate counts as a side effect and returns false so that the
// search goes on to the next object. The IsActive check leaves out balls that are switched off,
// which still carry the name.
int BallsInFlight() {
  int balls = 0;
  for (Seat seat : kSeats) {
    Scene::Current().FindIf([&](Object& object) {
      balls += object.IsActive() && object.Name() == CannonTags::BallOf(seat);
      return false;
    });
  }
  return balls;
}

// The frame between Hold and Release lets the game see the button down. Callers that measure time
// must allow for it, since Press returns a frame after it began.
void Press(Driver& drive, Seat seat) {
  drive.Hold(seat);
  drive.Wait(Time::kFrame);
  drive.Release(seat);
}

/// A ball of `shooter`'s that starts beside `target` and flies into it.
void Strike(Seat shooter, Seat target) {
  const Vec2 at = Cannon(target).Self().Position() - Vec2(1.2f, 0);
  Object* ball = ObjectPoller::Instance().SpawnFromPool(CannonTags::BallOf(shooter), at, 0);
  ball->SetLayer(CannonTags::kLayerOf[shooter]);
}

/// Takes a cannon out of everyone's sight and reach.
void Remove(Seat seat) { Cannon(seat).Self().Require<Body>().Teleport({30, 30}); }

TEST(Cannon, AfterAShotItStandsStillThenSpinsUpAsItReloadsAndIsReadyInTwoPointSeven) {
  for (MatchMode mode : {MatchMode::Quick, MatchMode::Tournament, MatchMode::Board}) {
    Driver drive;
    LoadRound(drive, "CannonGame", {.humans = 2, .bots = false, .mode = mode});
    CannonPlayer& red = Cannon(Red);
    // Play starts at 1.2 s with a reload of 1.2 s.
    drive.Wait(2.4f - Time::kFrame - Time::SinceSceneStart());
    EXPECT_FALSE(red.IsCanShoot());
    // This press starts a frame before the reload ends and returns when it is over. So it comes
    // too early to fire, yet the cannon is loaded on the next check.
    Press(drive, Red);
    EXPECT_EQ(BallsInFlight(), 0) << "a press before it is loaded does nothing";
    ASSERT_TRUE(red.IsCanShoot());
    EXPECT_NEAR(red.RotationSpeed, 1.19f, 1e-4f) << "spun up";

    Press(drive, Red);
    EXPECT_EQ(red.RotationSpeed, 0);
    // Read a frame after the button went down, which is why the cannon may be ready a frame before
    // `shot + 2.7f` in the last checks.
    const float shot = Time::SinceSceneStart();
    const float heading = red.Self().Rotation();
    drive.Wait(0.25f);
    EXPECT_EQ(BallsInFlight(), 0);
    drive.Wait(0.05f);
    EXPECT_EQ(BallsInFlight(), 1) << "0.27 s after the shot";

    drive.Wait(shot + 1.5f - Time::kFrame - Time::SinceSceneStart());
    EXPECT_EQ(red.Self().Rotation(), heading) << "still for 1.5 s";
    drive.Wait(2 * Time::kFrame);
    EXPECT_NE(red.Self().Rotation(), heading);

    drive.Wait(shot + 2.7f - 2 * Time::kFrame - Time::SinceSceneStart());
    EXPECT_FALSE(red.IsCanShoot());
    drive.Wait(Time::kFrame);
    EXPECT_TRUE(red.IsCanShoot()) << "2.7 s after the shot, to a frame";
  }
}

TEST(Cannon, ThreeHitsPutACannonOutAndAHitWithinTheGuardCostsNothing) {
  Driver drive;
  StartRound(drive, "CannonGame", {.humans = 2, .bots = false, .mode = MatchMode::Tournament});
  Strike(Red, Blue);
  drive.Wait(0.3f);
  EXPECT_EQ(Cannon(Blue).Lives(), 2);
  Strike(Red, Blue);
  drive.Wait(0.3f);
  EXPECT_EQ(Cannon(Blue).Lives(), 2) << "1 s after the first hit";
  EXPECT_EQ(BallsInFlight(), 0) << "the ball bursts all the same";

  // Lets the guard from the first hit run out. About 0.3 s after that hit a second ball cost
  // nothing; now, some 3 s after it, a hit counts again.
  drive.Wait(2.5f);
  Strike(Red, Blue);
  drive.Wait(0.3f);
  EXPECT_EQ(Cannon(Blue).Lives(), 1);
  // Blue never fires in this test, so it is the hit that keeps it from shooting here.
  EXPECT_FALSE(Cannon(Blue).IsCanShoot());
  drive.Wait(2.5f);
  Strike(Red, Blue);
  drive.Wait(0.3f);
  EXPECT_FALSE(IsShown("PlayerBlue"));
  EXPECT_THAT(Controller().Names(), ElementsAre(Blue));
  EXPECT_EQ(RoundPoints(), (Points{3, 0, 0, 0}));
}

TEST(Cannon, ABallOfItsOwnAndOneThatMissesHarmNobody) {
  Driver drive;
  StartRound(drive, "CannonGame", {.humans = 2, .bots = false});
  Strike(Red, Red);
  drive.Wait(0.6f);
  EXPECT_EQ(Cannon(Red).Lives(), 3);
  // Starts in the middle of the field at an angle of 90, away from both cannons, so that nothing
  // but the wall can end its flight within the second.
  ObjectPoller::Instance().SpawnFromPool(CannonTags::BallOf(Red), {0, 0}, 90);
  drive.Wait(1);
  EXPECT_EQ(BallsInFlight(), 0) << "the harbour wall takes it";
}

TEST(Cannon, ABotFiresTheMomentItsLineMeetsACannonAndThenWaits) {
  Driver drive;
  StartRound(drive, "CannonGame", {.humans = 2, .bots = true});
  for (Seat seat : {Red, Blue, Yellow}) Remove(seat);
  // Yellow is the other bot. With it disabled, the single ball counted at the end can come only
  // from Green.
  Cannon(Yellow).SetEnabled(false);
  drive.Wait(8);
  CannonPlayer& green = Cannon(Green);
  EXPECT_TRUE(green.IsCanShoot()) << "nothing in its line, however long it turns";
  EXPECT_GT(green.RotationSpeed, 1);

  // Red is set down four units along the line Green has at this instant, so Green need not turn
  // any further to have a target.
  Cannon(Red).Self().Require<Body>().Teleport(Cannon(Green).Self().Position() + green.Heading() * 4.f);
  drive.Wait(0.05f);
  EXPECT_FALSE(green.IsCanShoot());
  // A ball leaves about 0.27 s after its shot, so half a second is enough to see it while it is
  // still on its way.
  drive.Wait(0.5f);
  EXPECT_EQ(BallsInFlight(), 1);
}

TEST(Cannon, OnceTheRoundIsOverNoBallLeavesOrCounts) {
  Driver drive;
  StartRound(drive, "CannonGame", {.humans = 2, .bots = false, .mode = MatchMode::Tournament});
  // Stops one hit short: with three lives the loop strikes twice and leaves Blue one. The wait
  // outlasts the guard, without which the second strike would cost nothing.
  for (int hit = 1; hit < CannonPlayer::kLives; ++hit) {
    Strike(Red, Blue);
    drive.Wait(2.6f);
  }
  ASSERT_EQ(Cannon(Blue).Lives(), 1);
  ASSERT_TRUE(Cannon(Red).IsCanShoot());
  // Red fires, and Blue falls before Red's ball is out.
  Press(drive, Red);
  // Blue falls within 0.1 s, well before the 0.27 s that Red's ball needs to come out, so the
  // round ends with that shot still pending.
  Strike(Red, Blue);
  drive.Wait(0.1f);
  ASSERT_TRUE(Controller().IsGameOver());
  Strike(Blue, Red);
  drive.Wait(1);
  EXPECT_EQ(BallsInFlight(), 0);
  EXPECT_EQ(Cannon(Red).Lives(), 3);
  EXPECT_EQ(RoundPoints(), (Points{3, 0, 0, 0}));
  EXPECT_FALSE(IsShown("ButtonRed")) << "the controls go";
}

/// Fires when the barrel swings onto a foe, as a player who has the rhythm of it would, a little early or late.
void AimAsRed(Driver& drive, float seconds, std::uint64_t seed) {
  constexpr float kStep = Time::kFrame, kReach = 0.55f, kBoatReach = 1.4f;  // seconds, units off the line
  std::mt19937 rng(static_cast<unsigned>(seed));
  std::uniform_real_distribution<float> timing(-0.045f, 0.045f);  // seconds
  float error = timing(rng);
  for (float time = 0; time < seconds && !Controller().IsGameOver() && Controller().Player[Red]; time += kStep) {
    const CannonPlayer& red = Cannon(Red);
    if (red.IsCanShoot()) {
      // Degrees the barrel turns during the timing error: at 1.19 turns a second, an error of
      // 0.045 s gives 1.19 * 360 * 0.045, about 19 degrees. A positive error looks ahead along the
      // turn and so fires early, a negative one fires late.
      const float swing = red.Sense() * red.RotationSpeed * 360 * error;
      const Vec2 aim = Rotated(red.Heading(), swing), at = red.Self().Position();
      // The dot product rules out what lies behind the barrel, and the cross product with the
      // heading is the distance off the line. A foe at offset (4, 0.5) from a barrel along x is
      // 0.5 off and within kReach; at (4, 0.6) it is not.
      const auto inLine = [&](Vec2 place, float reach) {
        const Vec2 offset = place - at;
        return Dot(offset, aim) > 0 && std::abs(Cross(aim, offset)) < reach;
      };
      bool onTarget = false;
      for (Seat foe : {Blue, Green, Yellow}) {
        // The seat check must come first, since it keeps Cannon from being asked for a seat that
        // is out. Damaged foes are passed over because a hit within the guard is wasted.
        onTarget |=
            Controller().Player[foe] && !Cannon(foe).IsDamaged() && inLine(Cannon(foe).Self().Position(), kReach);
      }
      // Not through a boat.
      for (const Ref<Object>& boat : Scene::Current().FindAllWithTag(CannonTags::kBoat)) {
        // Distance is not compared, so a boat behind the foe holds the shot back just as one in
        // front does.
        onTarget &= !inLine(boat->Position(), kBoatReach);
      }
      if (onTarget) {
        Press(drive, Red);
        error = timing(rng);
        // Press has already waited a frame, so skipping the wait below keeps `time` in step with
        // the game.
        continue;
      }
    }
    drive.Wait(kStep);
  }
}

TEST(Cannon, BotsWinInTurnAndAHumanWithAnEyeForItOutlastsThemSometimes) {
  constexpr float kLongest = 240;  // seconds
  ExpectFairRounds("CannonGame", kLongest, [&](Driver& drive, std::uint64_t seed) { AimAsRed(drive, kLongest, seed); });
}

TEST(Cannon, TheSeatAcrossFromAnIdleHumanIsNotTheFirstBotOutMoreThanTheOthers) {
  // Bots that fired at whatever their line met first shot mostly at their two nearest foes, so that the seat across
  // from an idle human took the shots of both other bots, and was the first bot out in most rounds.
  PerSeat<int> firstOut{};
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    Driver drive({.seed = seed});
    StartRound(drive, "CannonGame");
    ASSERT_TRUE(drive.Until("GameOverPanel", 240)) << "seed " << seed;
    // Names lists seats in the order they went out, so the first entry that is not Red is the
    // first bot out. Red idles and may well go before it.
    for (Seat out : Controller().Names()) {
      if (out == Red) continue;
      ++firstOut[out];
      break;
    }
  }
  // At most half of the 20 rounds; an even split among three bots would be about seven each.
  for (Seat bot : {Blue, Green, Yellow}) EXPECT_LE(firstOut[bot], 10) << NameOf(bot);
}

}  // namespace
}  // namespace tumbrelin
