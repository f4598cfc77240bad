/*
 * Covers the rocket round on its plain field and on the ice: the lesson, the spawners, shots,
 * hits, boxes, mummies, breaking plates and whole rounds of play. Most tests begin with StartBare,
 * which empties the spawners' points, and then put down the rockets, boxes and pick-ups they need
 * themselves. Results are mostly read by counting active scene roots by name and by measuring in
 * frames how long a change takes. The scripted hunter and the random input near the end check
 * fairness and the bounds of the arena.
 */
#include <gmock/gmock.h>

#include "core/session/achievement_gate.h"
#include "engine/input/input_feed.h"
#include "minigames/elimination/rocket/ammo_script.h"
#include "minigames/elimination/rocket/box_script.h"
#include "minigames/elimination/rocket/mummy_parent_script.h"
#include "minigames/elimination/rocket/rocket_game_controller.h"
#include "minigames/elimination/rocket/rocket_ice_platform_script.h"
#include "minigames/elimination/rocket/rocket_player.h"
#include "minigames/elimination/rocket/rocket_prefab_script.h"
#include "support/rounds.h"

namespace tumbrelin {
namespace {

using enum Seat;
using testing::ElementsAre;

constexpr float kFrame = Time::kFrame;
// Two humans and no bots, so nothing moves unless a test moves it. It is also the default match of
// StartBare.
const Match kDuel{.humans = 2, .bots = false};

RocketPlayer& Seated(Seat seat) { return PlayerOf<RocketPlayer>(seat); }
RocketGameController& Controller() { return RoundController::Current<RocketGameController>(); }

std::vector<Object*> Named(std::string_view name) {
  std::vector<Object*> found;
  for (Object* root : Scene::Current().Roots()) {
    // Only roots are searched, and hidden or doomed ones count as absent, so a count drops as soon
    // as an object is switched off or marked for destruction.
    if (root->IsActive() && !root->IsDoomed() && root->Name() == name) found.push_back(root);
  }
  return found;
}
int Count(std::string_view name) { return static_cast<int>(Named(name).size()); }

/// Runs frames until play has begun, and returns the seconds since the scene started.
float UntilPlay(Driver& drive) {
  while (!Controller().IsStart()) drive.Wait(kFrame);
  return Time::SinceSceneStart();
}

/// Starts a round on a bare field: no pick-ups or boxes but those that a test makes, and bots that stand still.
void StartBare(Driver& drive, Match match = kDuel, std::string_view scene = "RocketGame") {
  LoadRound(drive, scene, match);
  // Done before play begins, because the spawners time their first spawn from that moment. Emptied
  // later, they might already have put something down.
  Controller().AmmoSpawner->Require<AmmoSpawner>().Points = SpawnPoints();
  Controller().BoxSpawner->Require<BoxSpawner>().Points = SpawnPoints();
  UntilPlay(drive);
  for (Seat bot : {Blue, Green, Yellow}) {
    // With one human the other three seats are bots, and these are stilled. In a match with more
    // humans this does nothing, so bots asked for there would go on moving.
    if (match.bots && match.humans == 1) Seated(bot).IsMove = false;
  }
}

/// Runs frames until `done`, and returns the seconds that took; a minute at most.
float SecondsUntil(Driver& drive, const std::function<bool()>& done) {
  const float start = Time::SinceSceneStart();
  // When the condition never comes true, the result is about 60 s. Callers that compare the time
  // then fail, while those that ignore it simply go on.
  for (int frame = 0; frame < 3600 && !done(); ++frame) drive.Wait(kFrame);
  return Time::SinceSceneStart() - start;
}

void Place(Seat seat, Vec2 at) { Seated(seat).Self().Require<Body>().Teleport(at); }

void GiveRocket(Seat seat) {
  // The flag and the rocket shown in the hand are separate state, and both are set so that the
  // seat looks and acts armed.
  Seated(seat).IsHaveRocket = true;
  Seated(seat).MyRocket->SetActive(true);
}

/// A rocket fired by nobody, from `at` along `degrees`.
Object& Launch(Vec2 at, float degrees) {
  // Borrows Red's prefab, so Red must still be in play. The new name keeps the rocket out of the
  // counts of "RocketPlayerRed", under which Red's own shots are found.
  return Scene::Current().Spawn(Seated(Red).RocketPrefab, at, degrees).SetName("Rocket");
}

BoxSpawner& Boxes() { return Controller().BoxSpawner->Require<BoxSpawner>(); }
BoxScript& PutBox(const Builder& kind, Vec2 at) { return Scene::Current().Spawn(kind, at).Require<BoxScript>(); }

TEST(Rocket, TheLessonHoldsBackSeatsCountdownAndSpawnersAndAnyNonZeroKeyCountsAsSeen) {
  // Only 0 brings up the lesson. The -1 shows that the value is tested against zero and not for
  // being positive.
  const struct {
    int key;
    bool lesson;
  } cases[] = {{0, true}, {1, false}, {2, false}, {-1, false}};
  for (const auto& c : cases) {
    Driver drive;
    drive.Set(Keys::kRocketTutorial, c.key);
    drive.Set(Keys::kPlayerNumers, 1);
    drive.Load("RocketGame");
    // Long enough for play to start and boxes to arrive when there is no lesson, so their absence
    // in the first case is the lesson's doing.
    drive.Wait(3);
    EXPECT_EQ(IsShown("CloseTutorial"), c.lesson) << c.key;
    EXPECT_EQ(Controller().IsStart(), !c.lesson) << c.key;
    EXPECT_EQ(IsShown("PlayerRed"), !c.lesson) << c.key;
    EXPECT_EQ(Count("Box") + Count("TNT") + Count("Nitro") > 0, !c.lesson) << c.key;
    if (!c.lesson) continue;
    drive.Tap("CloseTutorial");
    EXPECT_EQ(drive.Get(Keys::kRocketTutorial), 1);
    // The countdown starts when the lesson is closed, so the full start delay is waited out again
    // after the tap.
    drive.Wait(RoundController::Current().StartDelay + kFrame);
    EXPECT_TRUE(Controller().IsStart());
  }
}

TEST(Rocket, BoxesRocketsAndHealthArriveOnTheirFrameAfterTheLessonAndNoFifthRocketLies) {
  Driver drive;
  drive.Set(Keys::kPlayerNumers, 4);
  drive.Load("RocketGame");
  // Five seconds pass with the lesson still up. The times below count from the start of play, so a
  // spawner that ran during the lesson would be early and fail.
  drive.Wait(5);
  drive.Tap("CloseTutorial");
  const float start = UntilPlay(drive);
  // Turns a time counted from the start of play into the wait still needed from now.
  const auto at = [&](float since) { return start + since - Time::SinceSceneStart(); };
  const auto boxes = [] { return Count("Box") + Count("TNT") + Count("Nitro"); };

  // Stops half a frame before the spawn is due, and the frame after it ends half a frame past it,
  // so the boxes must arrive on exactly that frame.
  drive.Wait(at(BoxSpawner::kFirstSpawn - kFrame / 2));
  EXPECT_EQ(boxes(), 0);
  drive.Wait(kFrame);
  EXPECT_EQ(boxes(), 9);
  drive.Wait(at(AmmoSpawner::kFirstSpawn - kFrame / 2));
  EXPECT_EQ(Count("Ammo"), 0);
  drive.Wait(kFrame);
  EXPECT_EQ(Count("Ammo"), AmmoSpawner::kMostRockets);

  // Idle seats take nothing: pick-ups come and go by themselves, never more than four rockets at once.
  const float wave = AmmoSpawner::kHealthPeriod + AmmoSpawner::kHealthDelay;
  // Looks on each frame, so even a fifth rocket that lay there for a single frame would be caught.
  // The loop stops about a frame before the health packs are due.
  while (Time::SinceSceneStart() < start + wave - kFrame) {
    ASSERT_LE(Count("Ammo"), AmmoSpawner::kMostRockets);
    EXPECT_EQ(Count("HealthPack"), 0);
    drive.Wait(kFrame);
  }
  drive.Wait(kFrame);
  EXPECT_EQ(Count("HealthPack"), 8);
}

TEST(Rocket, AStraightPushOrAKeyArmsTheShotWhichLeavesOnLettingGoAfterItsDelay) {
  Driver drive;
  StartBare(drive);
  Place(Red, {-3, -2.5f});
  GiveRocket(Red);
  drive.Stick(Red, {0, 1});
  drive.Wait(0.3f);
  EXPECT_EQ(Count("RocketPlayerRed"), 0) << "it walks while the stick is pushed";
  drive.Release(Red);
  drive.Wait(kFrame);
  // The rocket leaves the hand at once, while the shot itself starts only after its delay.
  EXPECT_FALSE(Seated(Red).MyRocket->IsActive());
  const float left = SecondsUntil(drive, [] { return Count("RocketPlayerRed") == 1; });
  // Counting began one frame after the stick was let go, which the tolerance of a frame covers.
  EXPECT_NEAR(left, RocketPlayer::kShotDelay, kFrame);
  // The difference is taken around the circle, so 90 and -270 degrees would count as the same
  // heading.
  EXPECT_NEAR(DeltaAngle(Named("RocketPlayerRed")[0]->Rotation(), 90), 0, 1) << "along the push";
  EXPECT_FALSE(Seated(Red).IsHaveRocket);
  // Lets this shot come to its end, so the counts below see just the one fired next.
  drive.Wait(3);

  // A key held and let go does the same; without a rocket, letting go fires nothing.
  for (const bool armed : {true, false}) {
    if (armed) GiveRocket(Red);
    InputFeed::KeyDown(KeyCode::D);
    drive.Wait(0.3f);
    InputFeed::KeyUp(KeyCode::D);
    drive.Wait(RocketPlayer::kShotDelay + 2 * kFrame);
    EXPECT_EQ(Count("RocketPlayerRed"), armed ? 1 : 0);
    drive.Wait(3);
  }
}

AmmoSpawner& Pickups() { return Controller().AmmoSpawner->Require<AmmoSpawner>(); }

TEST(Rocket, AHitKnocksDownAndCostsTheRocketFiveHitsOrThreeBlastsPutASeatOutAndHealthStopsAtAHundred) {
  Driver drive;
  StartBare(drive, {.humans = 3, .bots = false, .mode = MatchMode::Tournament});
  Place(Red, {-6, -2.5f});
  Place(Blue, {1, -2.5f});
  Place(Green, {5, 1.5f});
  GiveRocket(Blue);
  Launch({-1, -2.5f}, 0);
  SecondsUntil(drive, [] { return Seated(Blue).Health < 100; });
  // One hit costs 20, so five empty a full 100. A second loss from the explosion would show here
  // as less than 80.
  EXPECT_EQ(Seated(Blue).Health, 80) << "the rocket's bang burns nobody more";
  EXPECT_FALSE(Seated(Blue).IsHaveRocket);
  EXPECT_FALSE(Seated(Blue).Self().IsActive()) << "knocked down";
  const auto up = [] { return Seated(Blue).Self().IsActive(); };
  EXPECT_NEAR(SecondsUntil(drive, up), 1.5f, kFrame);
  for (int hit = 2; hit <= 5; ++hit) {
    Seated(Blue).TakeDamage();
    // Waits until Blue is up again or gone, so the next hit finds a figure that stands. The seat
    // is checked first because after the fifth hit there is no player left to ask.
    SecondsUntil(drive, [] { return !Controller().Player[Blue] || Seated(Blue).Self().IsActive(); });
  }
  EXPECT_THAT(Controller().Names(), ElementsAre(Blue));

  // Over 98, a pick-up's 5 stop at 100; a rocket pick-up taken with a rocket in hand is used up.
  Seated(Red).Health = 98;
  Scene::Current().Spawn(Pickups().Health, Seated(Red).Self().Position());
  GiveRocket(Red);
  Scene::Current().Spawn(Pickups().Rocket, Seated(Red).Self().Position() + Vec2(0.4f, 0));
  drive.Wait(0.2f);
  EXPECT_EQ(Seated(Red).Health, 100);
  EXPECT_EQ(Count("HealthPack") + Count("Ammo"), 0);
  EXPECT_TRUE(Seated(Red).IsHaveRocket);

  for (int blast = 1; blast <= 2; ++blast) {
    PutBox(Boxes().Nitro, Seated(Green).Self().Position() + Vec2(0.5f, 0)).DestroyBox();
    // Gives the blast time to knock Green down. Asked at once, the next line could find it still
    // standing and return without waiting.
    drive.Wait(0.2f);
    SecondsUntil(drive, [] { return Seated(Green).Self().IsActive(); });
  }
  // Two blasts of 35 take 100 down to 30, so a third is enough to put the seat out.
  EXPECT_EQ(Seated(Green).Health, 30);
  // Two blasts in one step put it out once.
  PutBox(Boxes().Nitro, Seated(Green).Self().Position() + Vec2(0.5f, 0)).DestroyBox();
  // No frame passes between the two boxes, so both blasts reach Green together, and a single set
  // of remains shows that it went out once.
  PutBox(Boxes().Nitro, Seated(Green).Self().Position() - Vec2(0.5f, 0)).DestroyBox();
  drive.Wait(2 * kFrame);
  EXPECT_EQ(Count("Remains"), 1);
  EXPECT_THAT(Controller().Names(), ElementsAre(Blue, Green));
  ASSERT_TRUE(drive.Until("GameOverPanel", 1));
  // Points stand in seat order: Red as winner gets 3, Green, out last, 2, and Blue, out first,
  // none.
  EXPECT_EQ(RoundPoints(), (Points{3, 0, 2, 0}));

  // Once the round is over nothing burns and nothing is taken.
  PutBox(Boxes().Nitro, Seated(Red).Self().Position() + Vec2(0.5f, 0)).DestroyBox();
  Scene::Current().Spawn(Pickups().Health, Seated(Red).Self().Position());
  drive.Wait(0.2f);
  EXPECT_EQ(Seated(Red).Health, 100);
  // The pack still lies there although it was put right on Red, and the blast beside it took no
  // health either.
  EXPECT_EQ(Count("HealthPack"), 1);
}

TEST(Rocket, ARocketBouncesAtItsSpeedWrapsThroughTheDoorwaysAndEndsInABlastAndAHoleAfterItsTime) {
  Driver drive;
  StartBare(drive);
  Place(Red, {-6, -2.8f});
  Place(Blue, {6, -3});
  // Down into the bottom wall at 45 degrees, and back up; and one that flies to and fro along the top, strikes nothing
  // and ends where its time is up.
  Object& rocket = Launch({-3, -2}, -45);
  // Held through a Ref, which turns empty when the rocket is destroyed, so its end can be checked
  // below. The first rocket is a plain reference and is used only while it still flies.
  const Ref<Object> last = Launch({-2.5f, 2.8f}, 0);
  const float launched = Time::SinceSceneStart();
  drive.Wait(kFrame);
  // Read from the first rocket but applied to the second, launched at the same moment, so both
  // must have the same life.
  const float life = rocket.Require<RocketPrefabScript>().LifeTime;
  const float speed = Length(rocket.Require<Body>().Velocity());
  drive.Wait(0.4f);
  const Vec2 way = rocket.Require<Body>().Velocity();
  EXPECT_NEAR(Length(way), speed, 0.01f * speed);
  EXPECT_GT(way.y, 0) << "bounced";
  // The bottom wall turns the upward part of the motion around and leaves the sideways part alone,
  // so -45 degrees become 45.
  EXPECT_NEAR(AngleOf(way), 45, 3);

  // Out through the left doorway, in again through the right.
  Object& wrapping = Launch({-6, -0.4f}, 180);
  bool wrapped = false;
  for (float time = 0; time < 1; time += kFrame) {
    const Vec2 at = wrapping.Position();
    ASSERT_TRUE(std::abs(at.x) < 13.6f && std::abs(at.y) < 8.4f) << at.x << ", " << at.y;
    // It starts at -6 and flies left, so a place beyond 7 can only be reached by coming back in on
    // the other side.
    wrapped |= at.x > 7;
    drive.Wait(kFrame);
  }
  EXPECT_TRUE(wrapped);

  // The wrapping rocket started about 0.4 s later, so its time is not yet up when the first hole
  // appears.
  SecondsUntil(drive, [] { return Count("Hole") == 1; });
  EXPECT_NEAR(Time::SinceSceneStart() - launched, life, kFrame);
  EXPECT_FALSE(last) << "ended in a blast";
  EXPECT_GE(Count("Explosion"), 1);
}

TEST(Rocket, AStruckTntBurnsItsFuseWhileItsBlastTakesOtherBoxesAndBurnsFiguresAtOnce) {
  Driver drive;
  StartBare(drive);
  Place(Red, {-6, -2.5f});
  Place(Blue, {1.4f, 2.4f});
  // Held through Refs that turn empty when the boxes go. The box is about 1.2 units from the TNT
  // and Blue about 1.5, both within its blast.
  const Ref<BoxScript> tnt = PutBox(Boxes().TNT, {0, 1.8f});
  const Ref<BoxScript> box = PutBox(Boxes().Box, {1.1f, 1.4f});
  Launch({-1.5f, 1.8f}, 0);
  while (!tnt->IsLit()) drive.Wait(kFrame);
  drive.Wait(3 * kFrame);
  EXPECT_TRUE(tnt && box) << "the rocket's bang does not set it off";
  // The three frames already waited since the fuse was lit are added back, so the sum is the whole
  // length of the fuse.
  EXPECT_NEAR(SecondsUntil(drive, [&] { return !tnt; }) + 3 * kFrame, BoxScript::kFuse, kFrame);
  // On this frame the TNT has only just gone, and its blast is felt within the two frames that
  // follow.
  EXPECT_EQ(Seated(Blue).Health, 100) << "not before its time";
  drive.Wait(2 * kFrame);
  EXPECT_FALSE(box) << "the blast took it at once";
  EXPECT_EQ(Seated(Blue).Health, 100 - RocketPlayer::kBlastDamage);
}

std::vector<Ref<MummyParentScript>> Mummies() {
  std::vector<Ref<MummyParentScript>> mummies;
  for (Object* mummy : Named("Mummy")) mummies.emplace_back(mummy->Require<MummyParentScript>());
  return mummies;
}

TEST(Rocket, AMummyStruckWakesOnceWhirlsItsPathRestsAndSleepsAndBothMummiesCountTogether) {
  Driver drive;
  drive.Set(Keys::kMummyCount, 10);
  StartBare(drive, {.humans = 1});
  const std::vector<Ref<MummyParentScript>> mummies = Mummies();
  ASSERT_EQ(mummies.size(), 2u);
  // ShownState goes from 0, asleep, to 1 while waking, 2 while whirling, 3 while resting, and back
  // to 0.
  MummyParentScript& mummy = *mummies[0];
  const Vec2 home = mummy.Self().Position();
  Launch(home - Vec2(1.6f, 0), 0);
  while (mummy.ShownState() != 1) drive.Wait(kFrame);
  drive.Wait(0.5f);
  // The half second gives the same rocket time to touch the mummy again, which must not raise the
  // count a second time.
  EXPECT_EQ(drive.Get(Keys::kMummyCount), 11) << "one rocket, one wake-up";

  // The half second spent above is added back to get the full waking time.
  EXPECT_NEAR(SecondsUntil(drive, [&] { return mummy.ShownState() != 1; }) + 0.5f, MummyParentScript::kWaking, kFrame);
  EXPECT_EQ(mummy.ShownState(), 2);
  EXPECT_TRUE(mummy.IsSpin);
  float whirled = 0;
  while (mummy.ShownState() == 2 && whirled < 30) {
    drive.Wait(kFrame);
    whirled += kFrame;
  }
  EXPECT_EQ(mummy.ShownState(), 3) << "rests at the end of its path";
  // The path is a loop, so the mummy ends within reach of where it started.
  EXPECT_LT(Distance(mummy.Self().Position(), home), MummyParentScript::kNodeReach + 0.1f);
  EXPECT_NEAR(SecondsUntil(drive, [&] { return mummy.ShownState() != 3; }), MummyParentScript::kResting, kFrame);
  EXPECT_EQ(mummy.ShownState(), 0);

  // Each wake-up reads the count afresh, whichever mummy it is; the 25th unlocks and the count stays.
  drive.Set(Keys::kMummyCount, 23);
  mummies[1]->MummyActivation();
  EXPECT_EQ(drive.Get(Keys::kMummyCount), 24);
  EXPECT_TRUE(Achievements::IsLocked(MummyParentScript::kAchievement));
  // This mummy is asleep again by now, so it can be woken a second time.
  mummy.MummyActivation();
  EXPECT_FALSE(Achievements::IsLocked(MummyParentScript::kAchievement));
  EXPECT_EQ(drive.Get(Keys::kMummyCount), 24);
}

TEST(Rocket, RedsFifthSoloWinInTheSpaceHelmetUnlocksItsAchievement) {
  const struct {
    int hat;
    bool unlocks;
  } cases[] = {{RocketGameController::kSpaceHelmet, true}, {RocketGameController::kSpaceHelmet + 1, false}};
  for (const auto& c : cases) {
    Driver drive;
    drive.Set(Keys::SeatHat(Red), c.hat);
    // One win short of the number needed, so the win in this round is the deciding one. The second
    // case wears another hat and must leave the achievement locked.
    drive.Set(Keys::kRocketAchieveWinCount, RocketGameController::kWinsNeeded - 1);
    StartBare(drive, {.humans = 1});
    // With 10 health left, a single hit of 20 puts a bot out, so the round ends at once with Red
    // as the winner.
    for (Seat bot : {Blue, Green, Yellow}) Seated(bot).Health = 10;
    for (Seat bot : {Blue, Green, Yellow}) Seated(bot).TakeDamage();
    ASSERT_TRUE(drive.Until("GameOverPanel", 1));
    EXPECT_THAT(ShownWinners(), ElementsAre(Red));
    EXPECT_EQ(!Achievements::IsLocked(RocketGameController::kWinsAchievement), c.unlocks) << c.hat;
  }
}

Object* Nearest(const std::vector<Object*>& things, Vec2 from) {
  Object* nearest = nullptr;
  for (Object* thing : things) {
    // Of two things equally near, the first in the list stays. An empty list gives null, which the
    // caller must expect.
    if (!nearest || Distance(thing->Position(), from) < Distance(nearest->Position(), from)) nearest = thing;
  }
  return nearest;
}

/// Plays Red as a player who knows the rules: it fetches the nearest rocket, walks up to the nearest rival and, from a
/// few steps off, pushes the stick towards it and lets go.
void HuntAsRed(Driver& drive, float seconds) {
  constexpr float kStep = 1.f / 30;  // seconds
  constexpr float kRange = 3.2f;     // units
  for (float time = 0; time < seconds && Controller().IsStart() && Controller().Player[Red]; time += kStep) {
    RocketPlayer& red = Seated(Red);
    // A figure that has been knocked down is inactive, so the stick is let go until it is up
    // again.
    if (!red.Self().IsActive()) {
      drive.Release(Red);
      drive.Wait(kStep);
      continue;
    }
    const Vec2 at = red.Self().Position();
    std::vector<Object*> rivals;
    for (Seat bot : {Blue, Green, Yellow}) {
      if (Controller().Player[bot] && Seated(bot).Self().IsActive()) rivals.push_back(&Seated(bot).Self());
    }
    // With a rocket in hand the goal is a rival, without one a pick-up. Either list may be empty,
    // and then Red waits a step and looks again.
    Object* aim = red.IsHaveRocket ? Nearest(rivals, at) : Nearest(Named("Ammo"), at);
    if (!aim) {
      drive.Release(Red);
      drive.Wait(kStep);
      continue;
    }
    Vec2 way = Normalized(aim->Position() - at);
    if (!red.IsHaveRocket || Distance(aim->Position(), at) > kRange) {
      drive.Stick(Red, way);
      drive.Wait(kStep);
      continue;
    }
    // A push exactly along an axis would not arm the shot.
    if (std::abs(way.x) < 0.02f) way.x = 0.02f;
    if (std::abs(way.y) < 0.02f) way.y = 0.02f;
    // A light push held for 0.15 s turns Red towards the rival, and letting go fires along it.
    drive.Stick(Red, way * 0.3f);
    drive.Wait(0.15f);
    drive.Release(Red);
    drive.Wait(0.2f);
    // Adds the two waits of this shot, 0.15 and 0.2 s, on top of the step from the loop's header,
    // so the time limit still roughly holds.
    time += 0.35f;
  }
  drive.Release(Red);
}

TEST(Rocket, BotsWinInTurnAndAHumanWhoHuntsThemWinsSome) {
  constexpr float kLongest = 240;  // seconds
  ExpectFairRounds("RocketGame", kLongest, [&](Driver& drive, std::uint64_t) { HuntAsRed(drive, kLongest); });
}

// Finds the plate whose centre is nearest. At least one active plate must be among the scene's
// roots, because the result is dereferenced without a check.
RocketIcePlatformScript& PlateUnder(Vec2 place) {
  RocketIcePlatformScript* nearest = nullptr;
  for (Object* plate : Named("IcePlatform")) {
    if (!nearest || Distance(plate->Position(), place) < Distance(nearest->Self().Position(), place))
      nearest = &plate->Require<RocketIcePlatformScript>();
  }
  return *nearest;
}

TEST(RocketOnIce, ARocketsEndBreaksTheIceAndWhoeverWalksIntoTheWaterIsOutAtOnceAndGoneWithASplash) {
  Driver drive;
  StartBare(drive, {.humans = 3, .bots = false, .mode = MatchMode::Tournament}, "RocketGame2");
  EXPECT_TRUE(IsShown("FrozenAchieve"));
  RocketIcePlatformScript& plate = PlateUnder({0, -0.4f});
  const Vec2 middle = plate.Self().Position();
  Place(Red, {-6, 2.5f});
  Place(Blue, middle + Vec2(1.6f, 0));
  Place(Green, {6, 2.5f});
  // A rocket with nowhere to go but down into the plate, straight up and back.
  Object& rocket = Launch(middle, 90);
  rocket.Require<Body>().SetVelocity(Vec2(0));
  EXPECT_FALSE(plate.IsBroken());
  SecondsUntil(drive, [&] { return plate.IsBroken(); });
  EXPECT_FALSE(IsShown("Water")) << "it opens a moment later";
  drive.Wait(RocketIcePlatformScript::kSettle + kFrame);
  EXPECT_TRUE(IsShown("Water"));

  // Blue walks in: out at once, gone 0.15 s later.
  drive.Stick(Blue, {-0.99f, 0.02f});
  SecondsUntil(drive, [] { return Controller().IsOut(Blue); });
  EXPECT_TRUE(Seated(Blue).IsDead());
  // Being out and being gone are two stages: the seat counts as out on touching the water, and its
  // player disappears only after the sinking time.
  EXPECT_NEAR(SecondsUntil(drive, [] { return !Controller().Player[Blue]; }), IceGameWaterSplash::kSinking, 2 * kFrame);
  drive.Release(Blue);

  // Once the round is over the water takes nobody.
  Place(Red, middle + Vec2(0, 1.6f));
  Seated(Green).TakeDamage();
  // With the hit just before, this makes up to five, enough to use up full health. The seat is
  // checked again after each wait because Green may be gone by then.
  for (int hit = 0; hit < 4; ++hit) {
    SecondsUntil(drive, [] { return !Controller().Player[Green] || Seated(Green).Self().IsActive(); });
    if (Controller().Player[Green]) Seated(Green).TakeDamage();
  }
  ASSERT_TRUE(drive.Until("GameOverPanel", 1));
  EXPECT_EQ(RoundPoints(), (Points{3, 0, 2, 0}));
  // Puts Red right into the open water. Before the end of the round this is what put Blue out.
  Place(Red, middle);
  drive.Wait(1);
  EXPECT_FALSE(Seated(Red).IsDead());
  EXPECT_TRUE(Controller().Player[Red]);
}

TEST(RocketOnIce, BotsWinInTurnAndAHumanWhoHuntsThemWinsSome) {
  constexpr float kLongest = 240;  // seconds
  ExpectFairRounds("RocketGame2", kLongest, [&](Driver& drive, std::uint64_t) { HuntAsRed(drive, kLongest); });
}

TEST(RocketRounds, NoFigureLeavesTheArenaAndNoRocketGetsPastItsTunnelsInWildPlay) {
  constexpr Bounds kArenaInside{{-7.6f, -3.95f}, {7.6f, 3.15f}};
  // Wider than the arena on all sides, because rockets fly out through the doorways before they
  // come in again.
  constexpr Bounds kTunnelsInside{{-13.6f, -8.4f}, {13.6f, 8.4f}};
  for (const std::string_view scene : {"RocketGame", "RocketGame2"}) {
    Driver drive({.seed = 5});
    StartRound(drive, scene, {.humans = 4, .bots = false});
    drive.Monkey(MonkeyMode::Seats);
    for (int frame = 0; frame < 60 * 60 && !Controller().IsGameOver(); ++frame) {
      drive.Wait(kFrame);
      for (Seat seat : kSeats) {
        if (!Controller().Player[seat]) continue;
        const Vec2 at = Seated(seat).Self().Position();
        ASSERT_TRUE(kArenaInside.Contains(at)) << scene << " " << NameOf(seat) << " " << at.x << ", " << at.y;
      }
      for (Object* root : Scene::Current().Roots()) {
        // Rockets are recognised by their script, not by name, so shots of all four seats are
        // covered whatever they are called.
        if (root->Get<RocketPrefabScript>()) {
          ASSERT_TRUE(kTunnelsInside.Contains(root->Position())) << scene;
        }
      }
    }
  }
}

}  // namespace
}  // namespace tumbrelin
