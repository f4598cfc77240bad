/*
 * Plays the SnowBallGame scene through a scripted Driver, covering start and offer times, the
 * growth and throw of a rolled ball, blows, collisions, the stillness after a round, and seeded
 * rounds that gauge balance. Blows arrive by two routes: Struck hits a player directly, while
 * Throw spawns a ball that has to fly into its target. Rim positions are derived from kIceCentre
 * and kIceRadii, so a change to the ice in the scene must be carried over to them. Several checks
 * sit a frame or two either side of a deadline and depend on the exact waits before them.
 */
#include <gmock/gmock.h>

#include "minigames/elimination/snowball/snow_ball_script.h"
#include "minigames/elimination/snowball/snowball_game_controller.h"
#include "minigames/elimination/snowball/snowball_player.h"
#include "minigames/elimination/snowball/snowball_tags.h"
#include "support/rounds.h"

namespace tumbrelin {
namespace {

using enum Seat;
using testing::ElementsAre;

// The sheet of ice, as the scene lays it.
constexpr Vec2 kIceCentre{0, -0.4f};
// Half-widths of an ellipse: an offset from the centre divided by these has length 1 at the rim. A
// player 0.6 inside the right edge is at 6.1 / 6.7, about 0.91.
constexpr Vec2 kIceRadii{6.7f, 3.6f};

SnowBallPlayer& Snowballer(Seat seat) { return PlayerOf<SnowBallPlayer>(seat); }
SnowBallGameController& Controller() { return RoundController::Current<SnowBallGameController>(); }
bool IsKnockedDown(Seat seat) { return IsShown("Limp" + NameOf(seat)); }

// Keeps the order of the tag search, which the growth test relies on when it takes the last entry
// as the newest ball.
std::vector<Ref<Object>> ThrownBalls() {
  std::vector<Ref<Object>> balls;
  for (const Ref<Object>& ball : Scene::Current().FindAllWithTag(SnowBallTags::kBall)) {
    if (ball->Get<SnowBallScript>()) balls.push_back(ball);
  }
  return balls;
}

/// A ball of `thrower`'s that flies along `degrees` from `from`.
Object& Throw(Seat thrower, Vec2 from, float degrees, float jumpPower = -3) {
  // Every seat's ball is built alike; the name makes it the thrower's.
  Object& ball = Scene::Current().Spawn(Snowballer(Red).SnowBallPrefab, from, degrees);
  ball.SetName(ObjectNameOf(thrower)).SetScale(0.5f);
  // Jump power is the negative of a player's Power, so -3 is a middling throw and -5 one at the
  // limit.
  ball.Require<SnowBallScript>().JumpPower = jumpPower;
  return ball;
}

/// Walks a human round in small loops near where it is, so that it never reaches the rim.
void WalkInPlace(Driver& drive, Seat seat, float seconds) {
  const Vec2 home = Snowballer(seat).Self().Position();
  // The heading turns 22.5 degrees per quarter second, and the position is put back after each
  // step, so the walking time adds up while the distance does not.
  for (float time = 0; time < seconds; time += 0.25f) {
    drive.Stick(seat, Direction(90 * time));
    drive.Wait(0.25f);
    Snowballer(seat).Self().SetPosition(home);
  }
}

TEST(SnowBall, PlayStartsAtItsSecondAndTheOfferThreeSecondsAfterTheHumanIsOut) {
  for (MatchMode mode : {MatchMode::Quick, MatchMode::Tournament, MatchMode::Board}) {
    Driver drive;
    LoadRound(drive, "SnowBallGame", {.mode = mode});
    // Stops one frame short of 1.2 s of scene time, so that the single frame that follows decides
    // the check.
    drive.Wait(1.2f - Time::kFrame - Time::SinceSceneStart());
    EXPECT_FALSE(Snowballer(Red).IsMove);
    drive.Wait(Time::kFrame);
    EXPECT_TRUE(Snowballer(Red).IsMove);

    Snowballer(Red).Self().SetPosition(kIceCentre + Vec2(kIceRadii.x - 0.6f, 0));
    // The first argument is where the blow comes from: a point to the left drives Red right, over
    // the rim 0.6 away.
    Snowballer(Red).Struck(Snowballer(Red).Self().Position() - Vec2(1, 0), -5);
    // Stepping by single frames ends the loop on the frame Red goes out, which is the moment the
    // three seconds are counted from.
    for (int frame = 0; frame < 60 && !Controller().IsOut(Red); ++frame) drive.Wait(Time::kFrame);
    ASSERT_TRUE(Controller().IsOut(Red));
    drive.Wait(3 - Time::kFrame);
    EXPECT_FALSE(IsShown("EndGameCanvas"));
    drive.Wait(Time::kFrame);
    // The bots play on meanwhile and may finish the round themselves, in which case no offer is
    // needed.
    EXPECT_TRUE(IsShown("EndGameCanvas") || Controller().IsGameOver());
  }
}

TEST(SnowBall, ABallGrowsToItsLimitsWhileItsHumanWalksAndFliesOnRelease) {
  Driver drive;
  StartRound(drive, "SnowBallGame", {.humans = 2, .bots = false});
  SnowBallPlayer& red = Snowballer(Red);
  drive.Stick(Red, {0.2f, 0.1f});
  drive.Wait(0.95f);
  EXPECT_FALSE(red.IsCreate) << "a ball forms after a second of walking";
  drive.Wait(0.1f);
  ASSERT_TRUE(red.IsCreate);
  EXPECT_NEAR(red.BallScale(), 0.2f, 0.01f);

  // Twelve seconds is long enough for scale and power to reach their limits; the walker has slowed
  // from 1.5 to 1 while rolling.
  WalkInPlace(drive, Red, 12);
  EXPECT_EQ(red.BallScale(), 0.6f);
  EXPECT_EQ(red.Power, 5);
  EXPECT_EQ(red.MoveSpeed, 1);

  const Vec2 heading = red.Heading();
  drive.Release(Red);
  drive.Wait(Time::kFrame);
  ASSERT_EQ(ThrownBalls().size(), 1u);
  const Object& ball = *ThrownBalls().front();
  // A thrown ball is 1.7 times the rolled scale, here 1.02.
  EXPECT_FLOAT_EQ(ball.Scale().x, 1.7f * 0.6f);
  EXPECT_EQ(ball.Require<SnowBallScript>().JumpPower, -5);
  EXPECT_FALSE(red.IsCreate);
  EXPECT_EQ(red.MoveSpeed, 1.5f);
  EXPECT_EQ(red.NeedToCreateTime, 2);
  const Vec2 from = ball.Position();
  drive.Wait(0.2f);
  // More than 0.9 units in 0.2 s means over 4.5 units a second along the heading Red had before
  // letting go.
  EXPECT_GT(Dot(ThrownBalls().front()->Position() - from, heading), 0.9f) << "straight ahead";

  // The next ball forms after two seconds, and thrown at once it carries the starting power.
  drive.Stick(Red, {-0.2f, 0.1f});
  drive.Wait(1.9f);
  EXPECT_FALSE(red.IsCreate);
  while (!red.IsCreate) drive.Wait(Time::kFrame);
  drive.Release(Red);
  drive.Wait(Time::kFrame);
  const Object& fresh = *ThrownBalls().back();
  // Power may grow for a moment between forming and release, so up to 0.051 beyond the starting
  // power is accepted. The bounds are negated, as jump power is.
  EXPECT_THAT(fresh.Require<SnowBallScript>().JumpPower,
              testing::AllOf(testing::Le(-red.StartPower), testing::Ge(-red.StartPower - 0.051f)));
}

TEST(SnowBall, ABigBallPushesFurtherThanASmallOne) {
  // Of a fresh ball, or of the largest.
  const auto pushed = [](bool big) {
    // A new driver and round for each call gives both blows the same starting conditions.
    Driver drive;
    StartRound(drive, "SnowBallGame", {.humans = 2, .bots = false});
    const float power = big ? SnowBallPlayer::kMostPower : Snowballer(Red).StartPower;
    Object& blue = Snowballer(Blue).Self();
    blue.SetPosition(kIceCentre);
    Snowballer(Blue).Struck(kIceCentre - Vec2(1, 0), -power);
    drive.Wait(0.6f);
    return blue.Position().x - kIceCentre.x;
  };
  const float small = pushed(false), big = pushed(true);
  EXPECT_GT(small, 0.4f);
  EXPECT_GT(big, 2 * small);
}

TEST(SnowBall, AThrownBallSparesItsThrowerAndKnocksOthersOutAtTheRimOrDownOnTheIce) {
  Driver drive;
  StartRound(drive, "SnowBallGame", {.humans = 3, .bots = false, .mode = MatchMode::Tournament});
  Object& red = Snowballer(Red).Self();
  red.SetPosition(kIceCentre);
  // This ball flies straight through Red from 0.6 to its left; it bears Red's name, which is what
  // spares Red.
  Throw(Red, kIceCentre - Vec2(0.6f, 0), 0);
  drive.Wait(0.3f);
  EXPECT_FALSE(Snowballer(Red).IsDamage);
  EXPECT_FALSE(IsKnockedDown(Red));

  // Green, in the middle, reels and is knocked down; Blue, at the rim, goes into the lake.
  Snowballer(Green).Self().SetPosition(kIceCentre + Vec2(0, 1.5f));
  Throw(Red, kIceCentre + Vec2(-1.2f, 1.5f), 0);
  Snowballer(Blue).Self().SetPosition(kIceCentre + Vec2(kIceRadii.x - 0.8f, 0));
  Throw(Red, kIceCentre + Vec2(kIceRadii.x - 2, 0), 0, -5);
  drive.Wait(0.8f);
  EXPECT_TRUE(IsKnockedDown(Green));
  EXPECT_FALSE(Controller().IsOut(Green));
  EXPECT_TRUE(Controller().IsOut(Blue));
  // The controller empties the slot of a player who is out, so code that walks the seats has to
  // test it before use.
  EXPECT_FALSE(Controller().Player[Blue]);
  EXPECT_TRUE(IsShown("RemovePlayerBlue"));

  drive.Wait(1.5f);
  EXPECT_FALSE(IsKnockedDown(Green)) << "up again after a second and a half";
  EXPECT_FALSE(Snowballer(Green).IsDamage);
  EXPECT_EQ(Snowballer(Green).MoveSpeed, 1.5f);
}

TEST(SnowBall, BallsThatMeetBreakAndARolledBallThatIsStruckIsLost) {
  Driver drive;
  StartRound(drive, "SnowBallGame", {.humans = 2, .bots = false});
  // The two balls start two units apart on one line, facing each other, and belong to different
  // seats.
  Throw(Red, kIceCentre + Vec2(-1, 2), 0);
  Throw(Blue, kIceCentre + Vec2(1, 2), 180);
  drive.Wait(0.4f);
  EXPECT_THAT(ThrownBalls(), testing::IsEmpty());

  SnowBallPlayer& red = Snowballer(Red);
  red.Self().SetPosition(kIceCentre);
  // Three seconds cover the one second a first ball needs to form and leave it rolling in front of
  // Red.
  WalkInPlace(drive, Red, 3);
  ASSERT_TRUE(red.IsCreate);
  EXPECT_EQ(red.MoveSpeed, 1);
  // A ball from the side meets the rolled one, which takes the blow.
  const Vec2 heading = red.Heading(), side{-heading.y, heading.x};
  // The stick stays pushed because letting go would throw the ball instead of leaving it to be
  // struck.
  drive.Stick(Red, heading);
  // The side vector is the heading turned by a quarter, so the ball comes in square from 1.2 away.
  // Its line crosses 0.2 ahead of the rolled ball, which keeps moving meanwhile.
  Throw(Blue, red.MySnowBall->Position() + heading * 0.2f + side * 1.2f, AngleOf(-side));
  for (int frame = 0; frame < 30 && red.IsCreate; ++frame) drive.Wait(Time::kFrame);
  EXPECT_FALSE(red.IsCreate);
  // The rolled ball is switched off, not destroyed, so the reference to it remains usable.
  EXPECT_FALSE(red.MySnowBall->IsActive());
  drive.Wait(0.1f);
  EXPECT_FALSE(red.IsDamage);
  EXPECT_FALSE(IsKnockedDown(Red));
  EXPECT_THAT(ThrownBalls(), testing::IsEmpty());
  // With the 0.1 s already waited, this lands two frames before the half second ends; the next
  // wait lands on it.
  drive.Wait(0.4f - 2 * Time::kFrame);
  EXPECT_EQ(red.MoveSpeed, 1) << "slowed for half a second";
  drive.Wait(2 * Time::kFrame);
  EXPECT_EQ(red.MoveSpeed, 1.5f);
}

TEST(SnowBall, OnceTheRoundIsOverNothingThrowsKnocksOrMovesAnyone) {
  Driver drive;
  StartRound(drive, "SnowBallGame", {.humans = 3, .bots = false, .mode = MatchMode::Tournament});
  // Red is down when the round ends, and gets up afterwards.
  Snowballer(Red).HitPlayer();
  for (Seat seat : {Blue, Green}) {
    // The two are set 0.4 above and below the centre line, so they go over the rim side by side
    // and Red is left as the winner while still down.
    Snowballer(seat).Self().SetPosition(kIceCentre + Vec2(kIceRadii.x - 0.6f, seat == Blue ? 0.4f : -0.4f));
    Snowballer(seat).Struck(Snowballer(seat).Self().Position() - Vec2(1, 0), -5);
  }
  ASSERT_TRUE(drive.Until("GameOverPanel", 1));
  EXPECT_THAT(ShownWinners(), ElementsAre(Red));
  const Points points = RoundPoints();
  // Longer than the second and a half a player stays down, so Red gets up after the round has
  // ended.
  drive.Wait(2);
  ASSERT_FALSE(IsKnockedDown(Red));
  const Vec2 place = Snowballer(Red).Self().Position();
  EXPECT_FALSE(Snowballer(Red).IsMove);
  Throw(Green, place - Vec2(1, 0), 0, -5);
  drive.Wait(1);
  EXPECT_EQ(Snowballer(Red).Self().Position(), place);
  EXPECT_FALSE(Snowballer(Red).IsCreate);
  EXPECT_FALSE(Snowballer(Red).IsDamage);
  EXPECT_THAT(ShownWinners(), ElementsAre(Red));
  EXPECT_EQ(RoundPoints(), points);
}

/// Keeps away from the rim, steps out of the way of balls it sees coming, rolls a ball and lets go of it when a foe
/// is ahead, as a player who watches the ice would.
void FightAsRed(Driver& drive, float seconds) {
  constexpr float kStep = 1.f / 30;   // seconds
  constexpr float kReaction = 0.25f;  // seconds
  // Holds each ball with the time it was first noticed, so that a dodge can lag behind the
  // sighting like a person's reaction.
  std::vector<std::pair<Ref<Object>, float>> seen;
  // Ends early when the round is over or Red is out; the caller has to play any remainder to its
  // end.
  for (float time = 0; time < seconds && !Controller().IsGameOver() && Controller().Player[Red]; time += kStep) {
    SnowBallPlayer& red = Snowballer(Red);
    const Vec2 place = red.Self().Position();
    const Vec2 fromCentre = (place - kIceCentre) / kIceRadii;
    std::optional<Vec2> dodge;
    for (const Ref<Object>& ball : ThrownBalls()) {
      if (ball->Name() == red.Self().Name() || ball->Require<SnowBallScript>().IsGrounded) continue;
      const auto known = std::ranges::find(seen, ball, &std::pair<Ref<Object>, float>::first);
      if (known == seen.end()) {
        seen.emplace_back(ball, time);
        continue;
      }
      const Vec2 way = ball->Right(), from = place - ball->Position();
      // The cross product is Red's signed distance from the flight line, and the dot product how
      // far ahead of the ball Red is. For a ball at the origin flying right and Red at (3, 0.5),
      // these are 0.5 and 3: within 1.1 and 4, so Red dodges.
      const float aside = Cross(way, from);
      if (time - known->second < kReaction || Dot(from, way) < 0 || Dot(from, way) > 4 || std::abs(aside) > 1.1f)
        continue;
      Vec2 away = Vec2(-way.y, way.x) * (aside >= 0 ? 1.f : -1.f);
      // Red steps to the side of the line it is already on, unless that leads beyond 0.8 of the
      // way to the rim; then it crosses the line instead.
      if (Length((place + away - kIceCentre) / kIceRadii) > 0.8f) away = -away;
      dodge = away;
    }
    std::optional<Seat> foe;
    for (Seat other : {Blue, Green, Yellow}) {
      if (!Controller().Player[other] || !Controller().Player[other]->Self().IsActive()) continue;
      if (!foe ||
          Distance(place, Snowballer(other).Self().Position()) < Distance(place, Snowballer(*foe).Self().Position())) {
        foe = other;
      }
    }
    // Order matters: dodging comes before returning from the rim, and both before attacking, so
    // Red does not chase a foe into a ball or the lake.
    if (dodge) {
      drive.Stick(Red, *dodge);
    } else if (Length(fromCentre) > 0.55f) {
      drive.Stick(Red, Normalized(kIceCentre - place));
    } else if (foe) {
      const Vec2 to = Snowballer(*foe).Self().Position() - place;
      // A dot product of 0.97 between unit vectors is an angle of about 14 degrees.
      const bool aimed = Dot(Normalized(to), red.Heading()) > 0.97f && Length(to) < 4.5f;
      if (red.IsCreate && red.BallScale() > 0.4f && aimed) {
        drive.Release(Red);
      } else if (Length(to) < 2.5f) {
        // Too close or not yet ready to throw, Red circles the foe while backing off a little,
        // which keeps it walking and its ball growing.
        drive.Stick(Red, Normalized(Vec2(-to.y, to.x) - to * 0.3f));
      } else {
        drive.Stick(Red, Normalized(to));
      }
    } else {
      drive.Release(Red);
    }
    drive.Wait(kStep);
  }
}

TEST(SnowBall, BotsWinInTurnAndAHumanWhoWatchesOutlastsThemSometimes) {
  constexpr float kLongest = 240;  // seconds
  PerSeat<int> wins{};
  std::vector<float> lengths;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    // Fixed seeds let a failing round be played again, and the second loop reuses the same twenty.
    Driver drive({.seed = seed});
    LoadRound(drive, "SnowBallGame");
    ASSERT_TRUE(drive.Until("GameOverPanel", kLongest)) << "seed " << seed;
    // A round can show several winners, so the tallies may add up to more than the number of
    // rounds.
    for (Seat winner : ShownWinners()) ++wins[winner];
    lengths.push_back(Time::SinceSceneStart());
  }
  for (Seat bot : {Blue, Green, Yellow}) EXPECT_GT(wins[bot], 0) << NameOf(bot);
  EXPECT_LE(wins[Red], 2) << "an idle human";
  std::vector<float> played;
  // Only the middle element has to be in place for a median; with twenty rounds that is index 10,
  // the upper of the two middle values.
  std::ranges::nth_element(lengths, lengths.begin() + lengths.size() / 2);
  EXPECT_THAT(lengths[lengths.size() / 2], testing::AllOf(testing::Ge(20), testing::Le(90)));

  PerSeat<int> fought{};
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    Driver drive({.seed = seed});
    StartRound(drive, "SnowBallGame");
    FightAsRed(drive, kLongest);
    // Clears the last stick direction, which would otherwise stay held while the rest of the round
    // plays out.
    drive.Release(Red);
    ASSERT_TRUE(drive.Until("GameOverPanel", kLongest)) << "seed " << seed;
    for (Seat winner : ShownWinners()) ++fought[winner];
    played.push_back(Time::SinceSceneStart());
  }
  // The second median is worked out inside the output expression: the comma operator partitions
  // the list first, then yields its middle element.
  std::cout << "snowball wins, idle human: " << wins[Red] << ' ' << wins[Blue] << ' ' << wins[Green] << ' '
            << wins[Yellow] << "; watching human: " << fought[Red] << ' ' << fought[Blue] << ' ' << fought[Green] << ' '
            << fought[Yellow] << "; median seconds, idle " << lengths[lengths.size() / 2] << ", scripted "
            << (std::ranges::nth_element(played, played.begin() + played.size() / 2), played[played.size() / 2])
            << '\n';
  // Together the bounds ask for 2 to 19 wins in twenty: watching has to pay, without making the
  // bots harmless.
  EXPECT_GT(fought[Red], 1);
  EXPECT_LT(fought[Red], 20);
}

}  // namespace
}  // namespace tumbrelin
