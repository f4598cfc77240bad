/*
 * Checks the witches' round, in which a witch is out when it meets another's trail, and stars make
 * the trail last longer. Tests steer with keys or the stick, lay trail pieces by hand with Lay,
 * and follow stars through Refs that turn false once the object is gone. Much of the timing is
 * checked to a frame, so the order of waits and reads matters. The last tests watch bots fly whole
 * rounds, alone or against a Red steered by DodgeAsRed.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/session/achievement_gate.h"
#include "engine/input/input_feed.h"
#include "minigames/elimination/witch/star_spawner.h"
#include "minigames/elimination/witch/witch_game_controller.h"
#include "minigames/elimination/witch/witch_player.h"
#include "minigames/elimination/witch/witch_star_script.h"
#include "minigames/elimination/witch/witch_tags.h"
#include "support/rounds.h"

namespace tumbrelin {
namespace {

using enum Seat;
using testing::ElementsAre;

WitchPlayer& Witch(Seat seat) { return PlayerOf<WitchPlayer>(seat); }
WitchGameController& Controller() { return RoundController::Current<WitchGameController>(); }
Vec2 PlaceOf(Seat seat) { return Witch(seat).Self().Position(); }
float SpeedOf(Seat seat) { return Length(Witch(seat).Self().Require<Body>().Velocity()); }

/// A piece of `owner`'s trail, laid by hand, that stays whole for `seconds`.
CircleScript& Lay(Seat owner, Vec2 at, float seconds = 5) {
  // Builds the piece from the owner's own Echo, so that it belongs to the owner's trail and is
  // harmless to the owner but not to others.
  const Builder& echo = Witch(owner).Self().Require<TrailRendererWith2DCollider>().Echo;
  CircleScript& piece = Scene::Current().Spawn(echo, at).Require<CircleScript>();
  piece.Timer = seconds;
  // The piece has to know its owner: when that witch is gone, its pieces stop being solid.
  piece.Player = Witch(owner).Self();
  return piece;
}

std::vector<Ref<Object>> Stars() { return Scene::Current().FindAllWithTag(WitchTags::kFinish); }
int Count(std::string_view name) {
  int count = 0;
  // Looks at active root objects alone and compares the whole name; children and inactive objects
  // do not count.
  for (Object* root : Scene::Current().Roots()) count += root->IsActive() && root->Name() == name;
  return count;
}

/// Runs frames until play has begun.
void UntilPlay(Driver& drive) {
  while (!Controller().IsStart()) drive.Wait(Time::kFrame);
}

TEST(Witch, OnlyASteeredWitchTakesOffAndAKeyAloneSteersIt) {
  Driver drive;
  LoadRound(drive, "WitchGame", {.humans = 2, .bots = false});
  // Red taps its key for right during the countdown; Blue is idle.
  InputFeed::KeyDown(KeyCode::D);
  drive.Wait(0.2f);
  InputFeed::KeyUp(KeyCode::D);
  EXPECT_TRUE(Witch(Red).IsStart);
  EXPECT_FALSE(Witch(Blue).IsStart);
  EXPECT_EQ(SpeedOf(Red), 0) << "nobody flies in the countdown";

  UntilPlay(drive);
  const Vec2 blue = PlaceOf(Blue);
  drive.Wait(1);
  EXPECT_GT(SpeedOf(Red), 1.5f) << "it keeps flying with the key let go";
  EXPECT_EQ(PlaceOf(Blue), blue);
  EXPECT_FALSE(Scene::Current().FindWithTag(WitchTags::kTeam[Blue])) << "a standing witch lays nothing";
  EXPECT_TRUE(Scene::Current().FindWithTag(WitchTags::kTeam[Red]));

  InputFeed::KeyDown(KeyCode::W);
  drive.Wait(1.5f);
  // The key is held for 1.5 s to give the witch time to come round, and a rotation from 80 to 100
  // degrees passes.
  InputFeed::KeyUp(KeyCode::W);
  EXPECT_NEAR(Witch(Red).Self().Rotation(), 90, 10) << "the key for up turns it up";
}

TEST(Witch, ASeatIsOutOnceHoweverManyTrailsItMeetsAndNothingHappensOnceTheRoundIsOver) {
  Driver drive;
  LoadRound(drive, "WitchGame", {.humans = 2, .bots = false, .mode = MatchMode::Tournament});
  // Gets Blue flying. Without this, its standing still after the round would prove nothing.
  InputFeed::KeyDown(KeyCode::Right);
  drive.Wait(0.1f);
  InputFeed::KeyUp(KeyCode::Right);
  UntilPlay(drive);
  Lay(Red, PlaceOf(Red));
  drive.Wait(0.1f);
  EXPECT_FALSE(Witch(Red).IsOut()) << "its own trail is harmless";

  // Three other seats' trails, all under Red in one step.
  for (Seat other : {Blue, Green, Yellow}) Lay(other, PlaceOf(Red));
  drive.Wait(0.1f);
  // Three trails meet Red together, yet it must be listed once and leave one DiePrefab, not one
  // for each trail.
  EXPECT_THAT(Controller().Names(), ElementsAre(Red));
  EXPECT_EQ(Count("DiePrefab"), 1);
  ASSERT_TRUE(drive.Until("GameOverPanel", 1));
  EXPECT_THAT(ShownWinners(), ElementsAre(Blue));
  EXPECT_EQ(RoundPoints(), (Points{0, 3, 0, 0}));

  // The winner was under way, and stops; a foreign trail and a star under it do nothing.
  drive.Wait(Time::kFrame);
  const Vec2 place = PlaceOf(Blue);
  // A star that counted would raise this value, so it is kept to compare with after the star has
  // lain under Blue for a second.
  const float life = Witch(Blue).TrailScript->MyTimer;
  Lay(Green, place);
  ASSERT_FALSE(Stars().empty());
  Stars().front()->SetPosition(place);
  drive.Wait(1);
  EXPECT_EQ(PlaceOf(Blue), place);
  EXPECT_FALSE(Witch(Blue).IsOut());
  EXPECT_EQ(Witch(Blue).TrailScript->MyTimer, life);
  EXPECT_EQ(RoundPoints(), (Points{0, 3, 0, 0}));
}

TEST(Witch, APieceStaysWholeItsTimeAndAStarLengthensOnlyThoseLaidAfterIt) {
  Driver drive;
  LoadRound(drive, "WitchGame", {.humans = 2, .bots = false});
  UntilPlay(drive);
  TrailRendererWith2DCollider& trail = *Witch(Red).TrailScript;
  EXPECT_FLOAT_EQ(trail.MyTimer, 0.2f);
  // Lay copies the time into the piece. The star then adds 0.65 to MyTimer, so this piece keeps
  // 0.2 while the next one gets 0.85.
  CircleScript& early = Lay(Red, {0, 2}, trail.MyTimer);
  trail.AddStarPoints();
  CircleScript& late = Lay(Red, {0, -2}, trail.MyTimer);
  EXPECT_FLOAT_EQ(early.Timer, 0.2f);
  EXPECT_FLOAT_EQ(late.Timer, 0.85f);

  // Whole for its time, then 5.5 of the way to nothing a second: it is harmless 40 frames later.
  drive.Wait(0.2f - Time::kFrame);
  EXPECT_FALSE(early.IsDestroy);
  // Brackets the end of the 0.2 s: one frame before it the piece is whole, one frame after it the
  // piece has begun to go.
  drive.Wait(2 * Time::kFrame);
  EXPECT_TRUE(early.IsDestroy);
  EXPECT_FALSE(late.IsDestroy);
  // Now 39 frames past the 0.2 s, with the piece still solid. Two more make 41, so the change has
  // to fall around the 40th. By then the later piece has used up its 0.85 s as well.
  drive.Wait(38 * Time::kFrame);
  EXPECT_TRUE(early.IsSolid());
  drive.Wait(2 * Time::kFrame);
  EXPECT_FALSE(early.IsSolid());
  EXPECT_TRUE(late.IsDestroy);

  // The pieces of a witch that is gone are harmless from the next frame.
  CircleScript& blues = Lay(Blue, {3, 0});
  drive.Wait(Time::kFrame);
  Witch(Blue).Self().Destroy();
  drive.Wait(2 * Time::kFrame);
  EXPECT_FALSE(blues.IsSolid());
}

TEST(Witch, StarsComeAtPlayAndAfterItsSecondLiveTheirTimeAndComeBackOnAFreePoint) {
  Driver drive;
  LoadRound(drive, "WitchGame", {.humans = 2, .bots = false});
  EXPECT_TRUE(Stars().empty());
  UntilPlay(drive);
  const float play = Time::SinceSceneStart();
  drive.Wait(Time::kFrame);
  EXPECT_EQ(Stars().size(), 1u);

  // When each star came and went.
  struct Seen {
    Ref<Object> star;
    // A `went` of 0 means that the star is still there; a real time is never 0, because stars come
    // only once play has begun.
    float came, went = 0;
  };
  std::vector<Seen> seen;
  while (Time::SinceSceneStart() < play + 40) {
    std::vector<std::string> points;
    for (const Ref<Object>& star : Stars()) {
      if (std::ranges::none_of(seen, [&](const Seen& known) { return known.star == star; })) {
        seen.push_back({star, Time::SinceSceneStart()});
      }
      points.push_back(star->Require<WitchStarScript>().PointName);
    }
    // A set drops duplicates, so equal sizes mean that no two stars share a point.
    ASSERT_EQ(std::set(points.begin(), points.end()).size(), points.size()) << "one star a point";
    ASSERT_LE(points.size(), 2u);
    drive.Wait(Time::kFrame);
    // Done straight after the wait, so that the time noted is at most a frame late. A star that
    // has its time already keeps it.
    for (Seen& known : seen) {
      if (!known.star && known.went == 0) known.went = Time::SinceSceneStart();
    }
  }
  // The first two stars belong to the start of the round, so six leave at least four comebacks to
  // check.
  ASSERT_GE(seen.size(), 6u);
  std::vector<float> births, goings;
  for (const Seen& known : seen) {
    births.push_back(known.came);
    // Stars still there when the 40 s are up have no known life and have called for nothing yet.
    if (known.went == 0) continue;
    goings.push_back(known.went);
    const float life = known.went - known.came;
    EXPECT_GE(life, WitchStarScript::kShortestLife - Time::kFrame);
    EXPECT_LE(life, WitchStarScript::kLongestLife + Time::kFrame);
  }
  std::ranges::sort(births);
  std::ranges::sort(goings);
  EXPECT_NEAR(births[1] - births[0], StarSpawner::kSecondStar, 1.5f * Time::kFrame);
  // Every later star is the one that some star that went called for, within its time.
  std::vector<bool> answered(goings.size(), false);
  for (std::size_t birth = 2; birth < births.size(); ++birth) {
    bool found = false;
    for (std::size_t going = 0; going < goings.size() && !found; ++going) {
      const float gap = births[birth] - goings[going];
      found = !answered[going] && gap >= StarSpawner::kLeastRespawn - Time::kFrame &&
              gap <= StarSpawner::kMostRespawn + Time::kFrame;
      if (found) answered[going] = true;
    }
    EXPECT_TRUE(found) << "the star that came at " << births[birth];
  }
}

TEST(Witch, AStarCaughtInTheFrameItRunsOutGoesOnceAndCallsOneStarBack) {
  // Caught a few frames either side of its end, so that one catch falls in the frame in which it runs out.
  for (int early = 0; early < 4; ++early) {
    Driver drive;
    LoadRound(drive, "WitchGame", {.humans = 2, .bots = false});
    UntilPlay(drive);
    drive.Wait(Time::kFrame);
    ASSERT_EQ(Stars().size(), 1u);
    Object& star = *Stars().front();
    // The star came in the frame just waited for, so its birth is reckoned as one frame ago and
    // its life added to that.
    const float end = Time::SinceSceneStart() - Time::kFrame + star.Require<WitchStarScript>().LifeTime;
    drive.Wait(end - Time::SinceSceneStart() - early * Time::kFrame);
    // Puts Red on the star from 0 to 3 frames before its end. If being caught and running out each
    // called for a new star, three would be there at some time below.
    Witch(Red).Self().Require<Body>().Teleport(star.Position());

    // Its comeback and the second star of the round: two, and never more.
    for (float time = 0; time < 2 * StarSpawner::kMostRespawn; time += Time::kFrame) {
      // Looks at every frame rather than only at the end, since a surplus star might be gone again
      // by then.
      drive.Wait(Time::kFrame);
      ASSERT_LE(Stars().size(), 2u) << early << " frames early, " << time << " s after";
    }
    EXPECT_EQ(Stars().size(), 2u) << early;
  }
}

TEST(Witch, TheFifthSoloWinInTheWitchHatUnlocksItsAchievement) {
  Driver drive;
  // An ASSERT returns from the function it stands in, so it needs this lambda to return nothing,
  // and a failure ends the lambda but not the test.
  const auto winAsRed = [&] {
    StartRound(drive, "WitchGame");
    // Red's trail under each bot puts all three out, which leaves Red as the winner.
    for (Seat bot : {Blue, Green, Yellow}) Lay(Red, PlaceOf(bot));
    ASSERT_TRUE(drive.Until("GameOverPanel", 1));
    EXPECT_THAT(ShownWinners(), ElementsAre(Red));
  };
  winAsRed();
  EXPECT_FALSE(Prefs::IsSet(Keys::kWitchAchieve)) << "without the hat";

  drive.Set(Keys::SeatHat(Red), WitchGameController::kWitchHat);
  // From 3, one win in the hat gives 4 and leaves the achievement locked; the next gives 5 and
  // unlocks it.
  drive.Set(Keys::kWitchAchieve, 3);
  winAsRed();
  EXPECT_EQ(drive.Get(Keys::kWitchAchieve), 4);
  EXPECT_TRUE(Achievements::IsLocked(WitchGameController::kAchievement));
  winAsRed();
  EXPECT_EQ(drive.Get(Keys::kWitchAchieve), 5);
  EXPECT_FALSE(Achievements::IsLocked(WitchGameController::kAchievement));
}

TEST(Witch, NoWitchLeavesTheSkyInsideTheThorns) {
  for (std::uint64_t seed = 1; seed <= 3; ++seed) {
    Driver drive({.seed = seed});
    StartRound(drive, "WitchGame");
    // Starts inside out, with the least corner far above the greatest, so that the first thorn
    // sets both corners and each further one can only widen the box.
    Bounds sky{Vec2(1e9f), Vec2(-1e9f)};
    for (const Ref<Object>& thorn : Scene::Current().FindAllWithTag(WitchTags::kGround)) {
      sky = {glm::min(sky.min, thorn->Position()), glm::max(sky.max, thorn->Position())};
    }
    while (!Controller().IsGameOver() && Time::SinceSceneStart() < 120) {
      drive.Wait(5 * Time::kFrame);
      for (Seat seat : kSeats) {
        // A seat that is out may be gone or merely inactive, so both are ruled out before its
        // place is read.
        if (Controller().Player[seat] && Controller().Player[seat]->Self().IsActive()) {
          ASSERT_TRUE(sky.Contains(PlaceOf(seat))) << NameOf(seat) << " seed " << seed;
        }
      }
    }
  }
}

/// Flies as a careful player would: away from the nearest foreign trail or thorn that comes near ahead, else for the
/// nearest star, else on.
void DodgeAsRed(Driver& drive, float seconds) {
  constexpr float kStep = 1.f / 30;  // seconds
  constexpr float kWary = 1.6f;      // units
  // Red's own trail layer is left out because its trail does it no harm.
  const LayerMask danger = MaskOf(WitchTags::kBorderLayer, WitchTags::kTrailLayer[Blue], WitchTags::kTrailLayer[Green],
                                  WitchTags::kTrailLayer[Yellow]);
  for (float time = 0; time < seconds && !Controller().IsGameOver() && Controller().Player[Red]; time += kStep) {
    const Vec2 at = PlaceOf(Red);
    const Vec2 ahead = at + Witch(Red).Heading() * 0.6f;
    Vec2 way = Witch(Red).Heading();
    float nearest = kWary;
    // The search is centred 0.6 units ahead of Red, so that what it is flying towards counts for
    // more than what lies behind it.
    for (Collider* near : Physics::OverlapCircle(ahead, kWary, {.layers = danger})) {
      const float distance = Distance(near->Self().Position(), ahead);
      // Distances are taken to the middle of each object. One whose edge is in the circle but
      // whose middle is beyond 1.6 units is passed over, so `nearest` stays at kWary unless a real
      // threat was found.
      if (distance < nearest) nearest = distance, way = at - near->Self().Position();
    }
    if (nearest == kWary) {
      float best = 1e9f;
      for (const Ref<Object>& star : Stars()) {
        // If there is no star at all, `way` is still the heading and Red flies straight on.
        if (const float distance = Distance(star->Position(), at); distance < best)
          best = distance, way = star->Position() - at;
      }
    }
    // A thumb is never exactly on an axis.
    const Vec2 tilt = Normalized(way);
    // For instance, a tilt of (1, 0) goes in as (1, 0.01).
    drive.Stick(Red, {tilt.x == 0 ? 0.01f : tilt.x, tilt.y == 0 ? 0.01f : tilt.y});
    drive.Wait(kStep);
  }
}

TEST(Witch, BotsWinInTurnAndAHumanWhoDodgesOutfliesThemSometimes) {
  constexpr float kLongest = 240;  // seconds
  ExpectFairRounds("WitchGame", kLongest, [&](Driver& drive, std::uint64_t) { DodgeAsRed(drive, kLongest); });
}

}  // namespace
}  // namespace tumbrelin
