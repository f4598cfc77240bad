/*
 * Checks the gunslingers' round by pressing buttons through a Driver and by spawning bullets
 * straight into the scene. Gunslingers run round a ring about the centre, and a press both turns
 * one back and fires if the gun is ready, so many tests measure time to the frame. Shoot, Freeze
 * and ClearCover set up exact hits without waiting for players to cause them. The last test lets
 * DuelAsRed play Red, deciding each move by working out where bullets and foes will be.
 */
#include <gmock/gmock.h>

#include "core/session/achievement_gate.h"
#include "minigames/elimination/west/pistol_boolet_script.h"
#include "minigames/elimination/west/west_game_controller.h"
#include "minigames/elimination/west/west_player.h"
#include "minigames/elimination/west/west_tags.h"
#include "support/rounds.h"

namespace tumbrelin {
namespace {

using enum Seat;
using testing::ElementsAre;

WestPlayer& Gunslinger(Seat seat) { return PlayerOf<WestPlayer>(seat); }
WestGameController& Controller() { return RoundController::Current<WestGameController>(); }
int BulletsInFlight() { return static_cast<int>(Scene::Current().FindAllWithTag(PistolBooletScript::kTag).size()); }

/// A bullet of `shooter`'s that starts at `from` and flies along `degrees`.
Object& Shoot(Seat shooter, Vec2 from, float degrees) {
  // The bullet comes from the shooter's own prefab but without a press, so the shooter neither
  // turns back nor has to have its gun ready.
  return Scene::Current().Spawn(Gunslinger(shooter).BooletPrefab, from, degrees);
}

/// Stops a gunslinger where it stands; bullets still find it.
void Freeze(Seat seat) { Gunslinger(seat).SetEnabled(false); }

/// Takes the cover away, which would stop the bullets that a test fires across the middle.
void ClearCover() {
  for (const Ref<Object>& cover : Scene::Current().FindAllWithTag(WestTags::kCover)) cover->Destroy();
}

// Takes one frame of game time, because the press has to be down while a frame runs. Tests that
// measure to the frame take it off their waits.
void Press(Driver& drive, Seat seat) {
  drive.Hold(seat);
  drive.Wait(Time::kFrame);
  drive.Release(seat);
}

TEST(West, PlayStartsAtItsSecondAndAPressTurnsBackButFiresOnlyWhenTheGunIsReady) {
  for (MatchMode mode : {MatchMode::Quick, MatchMode::Tournament, MatchMode::Board}) {
    Driver drive;
    LoadRound(drive, "WestGame", {.humans = 2, .bots = false, .mode = mode});
    // Stops one frame short of 1.2 s. The press that follows uses up that frame, so it goes in
    // before play and play has begun by the time it returns.
    drive.Wait(1.2f - Time::kFrame - Time::SinceSceneStart());
    EXPECT_FALSE(Gunslinger(Red).IsMove);
    Press(drive, Red);
    EXPECT_TRUE(Gunslinger(Red).IsMove);
    EXPECT_EQ(BulletsInFlight(), 0) << "pressed before play";

    const float first = Gunslinger(Red).Target();
    drive.Wait(0.4f);
    Press(drive, Red);
    // Target is a signed speed round the ring, so turning back is a change of sign and nothing
    // else.
    EXPECT_EQ(Gunslinger(Red).Target(), -first);
    EXPECT_EQ(BulletsInFlight(), 2) << "one shot is a pair";
    EXPECT_EQ(Gunslinger(Red).BulletCount(), 4);

    // The next press comes about 0.3 s after the shot and must not fire. It takes a frame, and the
    // wait after it is 0.05 s less a frame, so the press after that starts at 0.3 + 0.05 = 0.35 s.
    drive.Wait(0.3f);
    Press(drive, Red);
    EXPECT_EQ(Gunslinger(Red).Target(), first) << "it turns back even when it cannot fire";
    EXPECT_EQ(Gunslinger(Red).BulletCount(), 4) << "within 0.35 s of the last shot";
    drive.Wait(0.05f - Time::kFrame);
    Press(drive, Red);
    EXPECT_EQ(Gunslinger(Red).BulletCount(), 3) << "0.35 s after it, to a frame";
  }
}

TEST(West, AnEmptyClipIsFullTwoSecondsAfterTheLastShot) {
  Driver drive;
  StartRound(drive, "WestGame", {.humans = 2, .bots = false});
  drive.Wait(0.35f);
  for (int shot = 0; shot < WestPlayer::kClip; ++shot) {
    Press(drive, Red);
    // Longer than the 0.35 s between shots, so that every press of the loop fires. If one did not,
    // the clip would not be at 0 below.
    drive.Wait(0.4f);
  }
  ASSERT_EQ(Gunslinger(Red).BulletCount(), 0);
  // A press on an empty clip must neither take the count below 0 nor start the two seconds again.
  Press(drive, Red);
  EXPECT_EQ(Gunslinger(Red).BulletCount(), 0);

  // The last shot was 0.4 s and two frames ago.
  drive.Wait(1.6f - 3 * Time::kFrame);
  EXPECT_EQ(Gunslinger(Red).BulletCount(), 0);
  // 0.4 s and two frames, then 1.6 s less three frames, make 2 s less one frame; this is the frame
  // that completes them.
  drive.Wait(Time::kFrame);
  EXPECT_EQ(Gunslinger(Red).BulletCount(), WestPlayer::kClip);
}

TEST(West, BulletsPutOutGunslingersSmashCoverAndStopAtTheRail) {
  Driver drive;
  // Three seats, so that two are still standing after Blue falls.
  StartRound(drive, "WestGame", {.humans = 3, .bots = false, .mode = MatchMode::Tournament});
  for (Seat seat : {Red, Blue, Green}) Freeze(seat);

  const Ref<Object> cover = Scene::Current().FindWithTag(WestTags::kCover);
  ASSERT_TRUE(cover);
  // Starts one unit to the left of the cover and flies right. At the 10 units a second that
  // DuelAsRed reckons with, it covers 2 units in the 0.2 s given, which is enough to arrive.
  const Ref<Object> smashing = Shoot(Red, cover->Position() - Vec2(1, 0), 0);
  drive.Wait(0.2f);
  EXPECT_FALSE(cover);
  EXPECT_FALSE(smashing);

  const Ref<Object> astray = Shoot(Red, {0, 3.6f}, 90);
  drive.Wait(0.2f);
  EXPECT_FALSE(astray) << "the rail stops it";

  const Object& blue = Gunslinger(Blue).Self();
  // Starts 0.8 units nearer the centre than Blue and flies straight outwards through it.
  Shoot(Red, blue.Position() - Normalized(blue.Position()) * 0.8f, AngleOf(blue.Position()));
  drive.Wait(0.3f);
  EXPECT_FALSE(IsShown("PlayerBlue"));
  EXPECT_THAT(Controller().Names(), ElementsAre(Blue));
}

TEST(West, TwoThatBumpBothTurnBack) {
  Driver drive;
  StartRound(drive, "WestGame", {.humans = 2, .bots = false});
  WestPlayer& red = Gunslinger(Red);
  WestPlayer& blue = Gunslinger(Blue);
  // Face to face on the ring, running at each other.
  red.Self().Require<Body>().Teleport(Rotated({0, -3.15f}, -20));
  blue.Self().Require<Body>().Teleport(Rotated({0, -3.15f}, 20));
  // Red has to run with a positive Target and Blue with a negative one to meet. Whichever starts
  // the other way is turned by a press, so the test does not depend on the starting directions.
  if (red.Target() < 0) Press(drive, Red);
  if (blue.Target() > 0) Press(drive, Blue);
  drive.Wait(1);
  EXPECT_LT(red.Target(), 0);
  EXPECT_GT(blue.Target(), 0);
  EXPECT_TRUE(red.IsLive() && blue.IsLive());
}

TEST(West, OnceTheRoundIsOverNoBulletOrPressCounts) {
  Driver drive;
  StartRound(drive, "WestGame", {.humans = 2, .bots = false, .mode = MatchMode::Tournament});
  ClearCover();
  Freeze(Red);
  Freeze(Blue);
  const Object& blue = Gunslinger(Blue).Self();
  const Vec2 towardsBlue = Normalized(blue.Position());
  Shoot(Red, blue.Position() - towardsBlue * 3.f, AngleOf(towardsBlue));
  // The second bullet is on its way to Red when Blue falls.
  const Object& red = Gunslinger(Red).Self();
  // This bullet has half a unit further to go than the one aimed at Blue, about 0.05 s of flight,
  // so the round is decided before it arrives.
  Shoot(Blue, red.Position() - Normalized(red.Position()) * 3.5f, AngleOf(red.Position()));
  drive.Wait(1);
  ASSERT_TRUE(Controller().IsGameOver());
  EXPECT_TRUE(IsShown("PlayerRed"));
  EXPECT_EQ(RoundPoints(), (Points{3, 0, 0, 0}));

  const Vec2 place = red.Position();
  Press(drive, Red);
  drive.Wait(0.5f);
  EXPECT_EQ(BulletsInFlight(), 0);
  EXPECT_EQ(red.Position(), place);
  EXPECT_TRUE(IsShown("ButtonRed")) << "the controls stay";
}

TEST(West, TheFifthSoloWinInTheCowboyHatUnlocksItsAchievement) {
  Driver drive;
  const auto winAsRed = [&] {
    StartRound(drive, "WestGame");
    for (Seat bot : {Blue, Green, Yellow}) Gunslinger(bot).DestroyPlayer();
    drive.Wait(0.1f);
    EXPECT_THAT(ShownWinners(), ElementsAre(Red));
  };
  winAsRed();
  EXPECT_FALSE(Prefs::IsSet(Keys::kWestAchieveNum)) << "without the hat";

  drive.Set(Keys::SeatHat(Red), WestGameController::kCowboyHat);
  // Starting from 3 saves playing the earlier wins: the next win makes 4 and leaves the
  // achievement locked, the one after makes 5 and unlocks it, and a further win leaves the count
  // at 5.
  drive.Set(Keys::kWestAchieveNum, 3);
  winAsRed();
  EXPECT_EQ(drive.Get(Keys::kWestAchieveNum), 4);
  EXPECT_TRUE(Achievements::IsLocked(WestGameController::kAchievement));
  winAsRed();
  EXPECT_EQ(drive.Get(Keys::kWestAchieveNum), 5);
  EXPECT_FALSE(Achievements::IsLocked(WestGameController::kAchievement));
  winAsRed();
  EXPECT_EQ(drive.Get(Keys::kWestAchieveNum), 5);
}

/// Whether a bullet would pass through a gunslinger at `place` that runs round the centre at `speed` degrees a second.
bool WouldBeHit(const Object& bullet, Vec2 place, float speed) {
  // In one step of 1/30 s a bullet at 10 units a second moves about 0.33 units, well under the
  // reach of 0.75, so it cannot jump over the gunslinger between two looks.
  constexpr float kReach = 0.75f, kAhead = 0.9f, kStep = 1.f / 30;  // units, seconds
  const Vec2 velocity = bullet.Require<Body>().Velocity();
  for (float time = 0; time <= kAhead; time += kStep) {
    if (Distance(bullet.Position() + velocity * time, Rotated(place, speed * time)) < kReach) return true;
  }
  return false;
}

/// Turns back out of the way of bullets, and fires when a foe is about to run across its line of fire, as a player who
/// watches the square would.
void DuelAsRed(Driver& drive, float seconds) {
  constexpr float kStep = 1.f / 30, kBulletSpeed = 10, kReach = 0.4f;  // seconds, units a second, units
  constexpr float kReaction = 0.3f;                                    // seconds
  // Holds when each bullet was first noticed. A bullet counts only once it has been known for
  // kReaction, which gives Red a human's delay.
  std::vector<std::pair<Ref<Object>, float>> seen;
  for (float time = 0; time < seconds && !Controller().IsGameOver() && Controller().Player[Red]; time += kStep) {
    WestPlayer& red = Gunslinger(Red);
    const Vec2 place = red.Self().Position();
    bool threatened = false, safeBack = true;
    for (const Ref<Object>& bullet : Scene::Current().FindAllWithTag(PistolBooletScript::kTag)) {
      const auto known = std::ranges::find(seen, bullet, &std::pair<Ref<Object>, float>::first);
      if (known == seen.end()) {
        seen.emplace_back(bullet, time);
        continue;
      }
      if (time - known->second < kReaction) continue;
      threatened |= WouldBeHit(*bullet, place, red.Target());
      // A negated speed is the path after a press. One bullet that would hit on that path is
      // enough to rule turning back out.
      safeBack &= !WouldBeHit(*bullet, place, -red.Target());
    }
    bool inSights = false;
    for (Seat foe : {Blue, Green, Yellow}) {
      if (!Controller().Player[foe]) continue;
      const WestPlayer& other = Gunslinger(foe);
      // Looks at flights of 0.2 to 0.8 s, which is 2 to 8 units ahead, and moves the foe along the
      // ring for the same time. The reach of 0.4 is smaller than the one for dodging, so Red
      // shoots at likelier hits than it fears.
      for (float flight = 0.2f; flight < 0.8f; flight += kStep) {
        const Vec2 bullet = place + red.Heading() * (kBulletSpeed * flight);
        inSights |= Distance(bullet, Rotated(other.Self().Position(), other.Target() * flight)) < kReach;
      }
    }
    // A press always turns Red back, even when it is meant as a shot, so both cases need the way
    // back to be clear. If bullets threaten both ways, Red runs on.
    if ((threatened && safeBack) || (inSights && red.BulletCount() > 0 && !threatened && safeBack)) Press(drive, Red);
    drive.Wait(kStep);
  }
}

TEST(West, BotsWinInTurnAndAHumanWhoWatchesOutlastsThemSometimes) {
  constexpr float kLongest = 240;  // seconds
  ExpectFairRounds("WestGame", kLongest, [&](Driver& drive, std::uint64_t) { DuelAsRed(drive, kLongest); });
}

}  // namespace
}  // namespace tumbrelin
