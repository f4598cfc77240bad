/*
 * Plays whole rounds of the plane game and checks what the planes, their bullets and the scores
 * do. A Driver moves the sticks and lets time pass. Most tests start a round without bots, empty
 * the sky, take bullets and big planes from the object pool, wait, and then read score, health and
 * position. That order matters: the sky can be cleared only once the round's scene is there, and
 * must be cleared before a test adds planes of its own, which carry the same team tags. The last
 * tests let bots play and watch them over many frames.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <set>

#include "core/minigame/object_poller.h"
#include "minigames/aiming/plane/big_plane_script.h"
#include "minigames/aiming/plane/plane_boolet_script.h"
#include "minigames/aiming/plane/plane_game_controller.h"
#include "minigames/aiming/plane/plane_game_player.h"
#include "minigames/aiming/plane/plane_tags.h"
#include "support/rounds.h"

namespace tumbrelin {
namespace {

using enum Seat;

PlaneGameController& Game() { return RoundController::Current<PlaneGameController>(); }
PlaneGamePlayer& PlaneOf(Seat seat) { return PlayerOf<PlaneGamePlayer>(seat); }

void StartQuiet(Driver& drive, int humans = 4) { StartRound(drive, "PlaneGame", {.humans = humans, .bots = false}); }

/// A bullet of `seat`'s, fired from `from` towards `to`.
Object& Fire(Seat seat, Vec2 from, Vec2 to) {
  // The angle is all the aim the bullet gets: `to` gives the direction, not a point where it would
  // stop.
  Object& bullet = *ObjectPoller::Instance().SpawnFromPool(PlaneTags::kBoolet, from, AngleOf(to - from));
  // Bullets come from the pool under one common tag. The team tag set here says whose shot it is,
  // and it is what BulletsOf and NewestBulletOf search for.
  bullet.SetTag(PlaneTags::TeamTagOf(seat));
  return bullet;
}

/// A big plane of `team`'s, handed out by the pool where it stands still, away from the others.
BigPlaneScript& BigPlane(Seat team, Vec2 at = {3, 0}) {
  // Big planes are pooled by team, so unlike a bullet this one needs no tag set afterwards.
  Object& plane = *ObjectPoller::Instance().SpawnFromPool(PlaneTags::TeamTagOf(team), at);
  BigPlaneScript& script = plane.Require<BigPlaneScript>();
  // A target that flew on would no longer be where the test aimed when the bullet gets there.
  script.Speed = 0;
  return script;
}

/// Keeps the spawners' planes out of the way of a test's own.
void ClearTheSky() {
  // Switches off whatever carries a team tag at this moment, so a call made after a test has
  // spawned its own planes would take those away too.
  for (std::string_view team : PlaneTags::kTeams) {
    for (const Ref<Object>& plane : Scene::Current().FindAllWithTag(team)) plane->SetActive(false);
  }
  // Emptying the sky once is not enough: a spawner left active could put something new in the way
  // of a shot later in the test.
  Scene::Current().Find("PlaneGameSpawner")->SetActive(false);
  Scene::Current().Find("HazardSpawner")->SetActive(false);
}

int BulletsOf(Seat seat) {
  // Big planes carry the same tag as the bullets, so this is a count of bullets only while no big
  // plane of that team is in the sky.
  return static_cast<int>(Scene::Current().FindAllWithTag(PlaneTags::TeamTagOf(seat)).size());
}

TEST(PlaneEngine, IsBackAtItsIdlePitchTheMomentThePlaneStops) {
  Driver drive;
  StartQuiet(drive);
  ClearTheSky();
  PlaneGamePlayer& red = PlaneOf(Red);
  drive.Stick(Red, {0.95f, 0.3f});
  drive.Wait(0.5f);
  EXPECT_GT(red.Source->Pitch, 1) << "revved up at full tilt";
  drive.Release(Red);
  // Looks at each frame by itself, because an infinite or NaN pitch from dividing by a speed near
  // zero could last a single frame and be gone after a longer wait.
  for (int frame = 0; frame < 6; ++frame) {
    drive.Wait(Time::kFrame);
    EXPECT_TRUE(std::isfinite(red.Source->Pitch));
    EXPECT_GE(red.Source->Pitch, 1);
  }
  EXPECT_EQ(red.VelocitySpeed, 0);
  EXPECT_EQ(red.Source->Pitch, 1);
  EXPECT_EQ(PlaneGamePlayer::EnginePitch(1.4f, 0, false), 1) << "at rest, with no speed to divide by";
}

/// The bullet nearest to a seat's plane, which is the one it fired last.
Object* NewestBulletOf(Seat seat) {
  const Vec2 at = PlaneOf(seat).Self().Position();
  // Stays null when the seat has no bullet out, so a caller has to check the result before using
  // it.
  Object* newest = nullptr;
  for (const Ref<Object>& bullet : Scene::Current().FindAllWithTag(PlaneTags::TeamTagOf(seat))) {
    if (!newest || Distance(bullet->Position(), at) < Distance(newest->Position(), at)) newest = &*bullet;
  }
  return newest;
}

// The engine's stick is never exactly on an axis, so whenever it is held it is at a slant.
TEST(PlanePlayer, FiresAlongItsNoseEveryFifthOfASecondWhileTheStickIsHeld) {
  Driver drive;
  StartQuiet(drive);
  ClearTheSky();
  PlaneGamePlayer& red = PlaneOf(Red);
  // Half a second is longer than two firing intervals of 0.2 s, so a plane that fired at rest
  // would show it here.
  drive.Wait(0.5f);
  EXPECT_EQ(BulletsOf(Red), 0) << "not with the stick at rest";

  const Vec2 from = red.Self().Position();
  drive.Stick(Red, {-0.5f, 0.8f});
  // Five intervals of 0.2 s and a little over. The count may still be one off, depending on how
  // soon the first shot follows the stick.
  drive.Wait(1.01f);
  EXPECT_GT(Distance(red.Self().Position(), from), 3) << "it flies";
  // DeltaAngle is used because two headings that are nearly the same can differ by a full turn as
  // plain numbers.
  EXPECT_NEAR(DeltaAngle(red.Self().Rotation(), AngleOf(Vec2(-0.5f, 0.8f))), 0, 2) << "nose first";
  EXPECT_THAT(BulletsOf(Red), testing::AllOf(testing::Ge(4), testing::Le(6))) << "one every 0.2 s";

  // Once it has turned, every bullet leaves along its nose, from its nose.
  drive.Stick(Red, {0.9f, -0.4f});
  // Long enough to finish the turn and fire again, so that the nearest bullet is one that left on
  // the new heading.
  drive.Wait(0.5f);
  Object* newest = NewestBulletOf(Red);
  ASSERT_NE(newest, nullptr);
  EXPECT_NEAR(DeltaAngle(newest->Rotation(), red.Self().Rotation()), 0, 2);
  EXPECT_NEAR(DeltaAngle(AngleOf(newest->Position() - red.Self().Position()), red.Self().Rotation()), 0, 8);
}

TEST(PlaneBullets, ScoreByTheTeamTheyHitAndStopOnPlanesAndClouds) {
  Driver drive;
  StartQuiet(drive);
  ClearTheSky();
  struct Case {
    std::string_view what;
    Seat team;
    int points;
  };
  // The three cases share a round, so their points add up: 0 + 1 = 1, then 1 - 1 = 0, then 0 + 1 =
  // 1.
  int expected = 0;
  for (const Case& hit :
       {Case{"another team's", Blue, 1}, Case{"its own team's", Red, -1}, Case{"a team with no seat's", Yellow, 1}}) {
    BigPlaneScript& target = BigPlane(hit.team);
    Fire(Red, target.Self().Position() - Vec2(4, 0), target.Self().Position());
    drive.Wait(0.3f);
    expected += hit.points;
    EXPECT_EQ(Game().ScoreOf(Red), expected) << hit.what;
    EXPECT_EQ(target.Health, BigPlaneScript::kFullHealth - BigPlaneScript::kDamage) << hit.what;
    // The next target stands on the same spot, so this one has to go first.
    target.Self().SetActive(false);
  }
  EXPECT_EQ(Game().ScoreOf(Red), 1);
  Fire(Red, {-4, 0.3f}, {3, 0.3f});
  Fire(Red, {-4, 0.3f}, {3, 0.3f});
  // Both bullets start from the same point in the same frame and so arrive together. Each costs
  // Red a point for hitting its own team: 1 - 1 - 1 = -1.
  BigPlaneScript& own = BigPlane(Red, {0, 0.3f});
  drive.Wait(0.5f);
  EXPECT_EQ(Game().ScoreOf(Red), -1) << "two hits at once cost two points, and a score may go below zero";
  EXPECT_EQ(own.Health, BigPlaneScript::kFullHealth - BigPlaneScript::kDamage) << "but harm it only once";
  own.Self().SetActive(false);

  // A seat's plane stands in the way of a big plane: the bullet stops on it.
  BigPlaneScript& behind = BigPlane(Blue, {4, -1});
  // Puts Green at x = 2, between the start of the shot at 0 and the big plane at 4, all three on y
  // = -1.
  PlaneOf(Green).Self().Require<Body>().Teleport({2, -1});
  Object& blocked = Fire(Red, {0, -1}, {4, -1});
  drive.Wait(0.4f);
  EXPECT_FALSE(blocked.IsActive());
  EXPECT_EQ(Game().ScoreOf(Red), -1);
  EXPECT_EQ(behind.Health, BigPlaneScript::kFullHealth);
}

TEST(PlaneBullets, MeetNeitherEachOtherNorTheScenery) {
  Driver drive;
  StartQuiet(drive);
  ClearTheSky();
  // A trigger of the scenery on the way, as a zone or a sensor would be.
  Scene::Current().Add("Zone", {0, 0}).SetTag("Finish").BoxTrigger({1, 4});
  // The two paths lie 0.02 units apart and both cross x = 0, so the bullets meet each other and
  // the zone in one flight.
  Object& right = Fire(Red, {-3, 0}, {3, 0});
  Object& left = Fire(Blue, {3, 0.02f}, {-3, 0.02f});
  drive.Wait(0.5f);
  EXPECT_TRUE(right.IsActive()) << "past the zone and the other bullet";
  EXPECT_TRUE(left.IsActive());
  // Having started at -3, it must have covered more than 5 units, which takes it right through the
  // zone.
  EXPECT_GT(right.Position().x, 2);
  EXPECT_EQ(Game().ScoreOf(Red), 0);
  EXPECT_EQ(Game().ScoreOf(Blue), 0);
  // Nor the walls round the sky: it flies on until it is out of sight.
  drive.Wait(1.5f);
  EXPECT_EQ(Game().ScoreOf(Red), 0);
  EXPECT_FALSE(right.IsActive());
}

TEST(PlaneBigPlanes, TakeTenHitsThatComeApartAndComeBackWholeButAsTheyWere) {
  Driver drive;
  StartQuiet(drive);
  ClearTheSky();
  // Taken straight from the pool, because BigPlane would set the speed to 0 and this test needs
  // the speed the plane was given.
  Object& copy = *ObjectPoller::Instance().SpawnFromPool(PlaneTags::TeamTagOf(Blue), {3, 0});
  BigPlaneScript& plane = copy.Require<BigPlaneScript>();
  // Noted before the first hit. When the copy is handed out again only its health starts afresh,
  // and these two must be exactly the same.
  const float size = plane.PlaneSize, speed = plane.Speed;
  for (int hit = 0; hit < 10; ++hit) {
    EXPECT_TRUE(copy.IsActive()) << hit;
    // Hits at the same moment harm a plane only once, so a gap before each makes all ten count.
    // The check above shows it still up after nine.
    drive.Wait(0.1f);
    plane.Takedamage(copy.Position());
  }
  drive.Wait(Time::kFrame);
  EXPECT_FALSE(copy.IsActive()) << "brought down";

  Object* again = nullptr;
  // Other copies of the team may come round first, so the pool is asked up to 20 times until this
  // very object returns.
  for (int more = 0; more < 20 && again != &copy; ++more) {
    again = ObjectPoller::Instance().SpawnFromPool(PlaneTags::TeamTagOf(Blue), {0, -2});
  }
  ASSERT_EQ(again, &copy) << "the ring hands it out again";
  EXPECT_EQ(plane.Health, BigPlaneScript::kFullHealth);
  EXPECT_EQ(plane.PlaneSize, size);
  EXPECT_EQ(copy.Scale().x, size);
  EXPECT_EQ(plane.Speed, speed);
}

TEST(PlaneRounds, NobodyScoringIsATieAndTheSticksGoAtTheEnd) {
  Driver drive;
  StartRound(drive, "PlaneGame", {.humans = 2, .bots = false});
  ClearTheSky();
  drive.Wait(1);
  Game().GameOver();
  EXPECT_TRUE(ShownWinners().empty());
  EXPECT_TRUE(Game().GameOverTie->IsActive());
  EXPECT_EQ(RoundPoints(), (Points{0, 0, 0, 0})) << "also in a quick game";
  for (Seat seat : {Red, Blue}) EXPECT_FALSE(Game().Buttons[seat]->IsActive());

  // A new round brings a new scene with its spawners running, so the sky has to be cleared again.
  StartRound(drive, "PlaneGame", {.humans = 2, .bots = false, .mode = MatchMode::Tournament});
  ClearTheSky();
  // Red has 2, Blue -1 and the other seats 0, so Red alone is ahead. Blue's negative score still
  // gives 0 round points, not fewer.
  Game().AddScore(Red, 2);
  Game().AddScore(Blue, -1);
  Game().GameOver();
  EXPECT_EQ(ShownWinners(), std::vector{Red});
  EXPECT_EQ(RoundPoints(), (Points{3, 0, 0, 0}));
}

TEST(PlaneRounds, AfterTheEndEveryPlaneGlidesOnInTheSkyButNothingFiresHitsOrScores) {
  // The fixed seed repeats the same round each time, so whether shots are in the air when it ends
  // is not left to luck.
  Driver drive({.seed = 4});
  StartRound(drive, "PlaneGame", {.humans = 1});
  drive.Stick(Red, {0.9f, 0.4f});
  drive.Wait(3);
  Game().GameOver();
  const PerSeat<int> scores{Game().ScoreOf(Red), Game().ScoreOf(Blue), Game().ScoreOf(Green), Game().ScoreOf(Yellow)};
  // Bullets and big planes share the team tags, so the script on the object tells them apart. Each
  // call searches the scene again.
  const auto bullets = [] {
    std::set<const Object*> flying;
    for (std::string_view team : PlaneTags::kTeams) {
      for (const Ref<Object>& object : Scene::Current().FindAllWithTag(team)) {
        if (object->Get<PlaneBooletScript>()) flying.insert(object.Get());
      }
    }
    return flying;
  };
  std::set<const Object*> before = bullets();
  ASSERT_FALSE(before.empty()) << "shots still in the air at the end";
  std::map<const Object*, float> health;
  PerSeat<Vec2> last;
  for (Seat seat : kSeats) last[seat] = PlaneOf(seat).Self().Position();
  // Adds up the way flown frame by frame, so a plane that circles back to where it began still
  // counts as moving.
  PerSeat<float> flown{};
  for (int frame = 0; frame < 4 * 60; ++frame) {
    drive.Wait(Time::kFrame);
    for (const Object* bullet : bullets()) EXPECT_TRUE(before.contains(bullet)) << "a shot fired after the end";
    for (std::string_view team : PlaneTags::kTeams) {
      for (const Ref<Object>& plane : Scene::Current().FindAllWithTag(team)) {
        const auto* big = plane->Get<BigPlaneScript>();
        if (!big) continue;
        // try_emplace keeps an entry that is already there, so a big plane that turns up after the
        // end is compared from its first sighting on.
        const auto [seen, fresh] = health.try_emplace(plane.Get(), big->Health);
        if (!fresh) {
          EXPECT_EQ(big->Health, seen->second) << "a big plane hit after the end";
          // Taking over the new value keeps one change from being reported again in each later
          // frame.
          seen->second = big->Health;
        }
      }
    }
    for (Seat seat : kSeats) {
      const PlaneGamePlayer& plane = PlaneOf(seat);
      const Vec2 at = plane.Self().Position();
      flown[seat] += Distance(at, last[seat]);
      last[seat] = at;
      // Clamp gives the nearest point inside the sky, so a plane may be outside by less than 0.7
      // units.
      EXPECT_TRUE(plane.Flight.Sky.Contains(at) || Distance(plane.Flight.Sky.Clamp(at), at) < 0.7f) << NameOf(seat);
    }
  }
  for (Seat seat : kSeats) {
    EXPECT_EQ(Game().ScoreOf(seat), scores[seat]) << NameOf(seat);
    // Four seconds at its gliding speed, had it stopped dead this would be nothing.
    EXPECT_GT(flown[seat], 5) << NameOf(seat);
    // The way flown could all come from the first seconds. This asks that the plane is still
    // moving at the end.
    EXPECT_GT(Length(PlaneOf(seat).Self().Require<Body>().Velocity()), 1.5f) << NameOf(seat);
  }
}

TEST(PlaneBots, FlyChaseAndFireAllTheWhile) {
  Driver drive({.seed = 5});
  StartRound(drive, "PlaneGame");
  PerSeat<Vec2> last;
  PerSeat<float> still{};
  for (Seat bot : {Blue, Green, Yellow}) last[bot] = PlaneOf(bot).Self().Position();
  for (int look = 0; look < 200; ++look) {
    drive.Wait(0.25f);
    for (Seat bot : {Blue, Green, Yellow}) {
      const Vec2 at = PlaneOf(bot).Self().Position();
      // Time adds up while a bot moves less than 0.05 units between looks, and a real move sets it
      // back to 0. Twelve still looks in a row make 12 * 0.25 = 3 s and fail.
      still[bot] = Distance(at, last[bot]) < 0.05f ? still[bot] + 0.25f : 0;
      EXPECT_LT(still[bot], 3) << NameOf(bot) << " is stuck at " << at.x << ", " << at.y;
      last[bot] = at;
    }
  }
  for (Seat bot : {Blue, Green, Yellow}) EXPECT_GT(Game().ScoreOf(bot), 10) << NameOf(bot);
}

/// Red heads for the nearest big plane of another colour and fires at it, holding off while its own colour is ahead.
void ChaseAsRed(Driver& drive, std::uint64_t) {
  // Runs the clock itself in steps of 0.1 s and picks its target anew each time, so it never holds
  // on to a plane that has gone.
  while (!RoundController::Current().IsGameOver()) {
    PlaneGamePlayer& red = PlaneOf(Red);
    const Vec2 at = red.Self().Position();
    const Object* best = nullptr;
    for (Seat team : {Blue, Green, Yellow}) {
      for (const Ref<Object>& plane : Scene::Current().FindAllWithTag(PlaneTags::TeamTagOf(team))) {
        if (std::abs(plane->Position().x) > 8.5f) continue;
        if (!best || Distance(plane->Position(), at) < Distance(best->Position(), at)) best = &*plane;
      }
    }
    // Steers for a point 1 unit left of the target. With no target, -at leads back to the middle
    // of the scene.
    Vec2 way = best ? best->Position() + Vec2(-1, 0) - at : -at;
    // Close to its goal the way has hardly any length and its direction would jump about, so the
    // plane keeps its heading.
    if (Length(way) < 0.5f) way = red.Heading();
    way = Normalized(way);
    // A held stick is never exactly on an axis, so a zero becomes 0.01: straight right, (1, 0), is
    // sent as (1, 0.01).
    drive.Stick(Red, {way.x == 0 ? 0.01f : way.x, way.y == 0 ? 0.01f : way.y});
    drive.Wait(0.1f);
  }
}

TEST(PlaneRounds, BotsWinInTurnAndAHumanWhoChasesCanBeatThem) { ExpectFairRounds("PlaneGame", 62, ChaseAsRed); }

}  // namespace
}  // namespace tumbrelin
