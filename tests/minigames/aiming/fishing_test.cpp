/*
 * Tests the fishing game from a single cast up to whole rounds. A rod charges while its stick is
 * held and casts on release; the hook flies out (Pole_Front), is reeled in (Pole_back), and
 * isShoot stays set until it is home. Most tests start a quiet pond of four idle humans, then step
 * the driver frame by frame through those states and teleport fish or jellyfish to the spot they
 * need. The last ones check the scoring, whether the seats win evenly, and the layout of the pond.
 */
#include <gmock/gmock.h>

#include "core/minigame/object_poller.h"
#include "core/session/achievement_gate.h"
#include "core/session/keys.h"
#include "minigames/aiming/fishing/fish.h"
#include "minigames/aiming/fishing/fish_spawner.h"
#include "minigames/aiming/fishing/fishing_game_controller.h"
#include "minigames/aiming/fishing/fishing_player.h"
#include "minigames/aiming/fishing/fishing_tags.h"
#include "minigames/aiming/fishing/hook.h"
#include "minigames/aiming/fishing/jelly_fish.h"
#include "minigames/aiming/fishing/shy_fish.h"
#include "support/rounds.h"

namespace tumbrelin {
namespace {

using enum Seat;

FishingGameController& Game() { return RoundController::Current<FishingGameController>(); }
FishingPlayer& Rod(Seat seat) { return PlayerOf<FishingPlayer>(seat); }

/// Four idle humans: nothing casts but what the test casts.
void StartQuiet(Driver& drive) { StartRound(drive, "FishingGame", {.humans = 4, .bots = false}); }

/// Pulls Red's stick for some frames and lets go; the cast is then in the air.
void CastRed(Driver& drive, Vec2 tilt, int frames) {
  drive.Stick(Red, tilt);
  drive.Wait(Time::kFrame * static_cast<float>(frames));
  // The rod casts on the release, and it takes one more frame for it to act on that.
  drive.Release(Red);
  drive.Wait(Time::kFrame);
}

// Returns when the hook has ended its flight, or after 120 frames in any case. It reports nothing
// on a timeout, so the test has to check the state itself.
void WaitForSplash(Driver& drive, FishingPlayer& rod) {
  for (int frame = 0; frame < 120 && rod.Pole_Front; ++frame) drive.Wait(Time::kFrame);
}

// Waits for the reel-in to begin, which is when the hook can touch things, again for 120 frames at
// most.
void WaitForReel(Driver& drive, FishingPlayer& rod) {
  for (int frame = 0; frame < 120 && !rod.Pole_back; ++frame) drive.Wait(Time::kFrame);
}

// Gives whichever fish the scene finds first, and needs at least one to be there.
moveFishScript& SomeFish() { return *Scene::Current().FindComponent<moveFishScript>(); }

TEST(FishingRod, EveryCastLandsWhereItsAimShowed) {
  struct Case {
    Vec2 tilt;
    int frames;
  };
  // Short and long pulls, up, down and straight back, and a pull past the end of the rod's reach.
  for (const auto& [tilt, frames] : {Case{{-0.9f, 0.2f}, 20}, Case{{-0.5f, 0.8f}, 45}, Case{{-0.7f, -0.6f}, 70},
                                     Case{{-1, 0.01f}, 8}, Case{{-0.6f, -0.5f}, 30}}) {
    SCOPED_TRACE(testing::Message() << tilt.x << "," << tilt.y << " for " << frames);
    Driver drive;
    StartQuiet(drive);
    FishingPlayer& rod = Rod(Red);
    drive.Stick(Red, tilt);
    drive.Wait(Time::kFrame * static_cast<float>(frames));
    ASSERT_TRUE(rod.AimMark->IsActive()) << "the landing is shown while the cast charges";
    // Read before the release, because the mark is hidden as soon as the cast is off.
    const Vec2 shown = rod.AimMark->Position();
    drive.Release(Red);
    drive.Wait(Time::kFrame);
    ASSERT_TRUE(rod.Pole_Front);
    EXPECT_FALSE(rod.AimMark->IsActive());
    WaitForSplash(drive, rod);
    EXPECT_NEAR(Distance(rod.MyHook->Position(), shown), 0, 0.01f);
  }
}

TEST(FishingRod, OneFrameOfAimCastsWeaklyAndTheStickWaitsForTheHook) {
  Driver drive;
  StartQuiet(drive);
  FishingPlayer& rod = Rod(Red);
  EXPECT_TRUE(rod.AimLine->IsActive()) << "an idle rod shows which way it points";
  CastRed(drive, {-0.8f, 0.3f}, 1);
  EXPECT_TRUE(rod.isShoot);
  // One frame of pulling gives exactly one step of charge, not zero and not a minimum cast.
  EXPECT_FLOAT_EQ(rod.Speed, FishingPlayer::kCharge);
  // Held through the cast, the stick changes nothing until the hook is home, and then charges at once.
  drive.Stick(Red, {-0.2f, -0.9f});
  const float heading = rod.Self().Rotation();
  for (int frame = 0; frame < 300 && rod.isShoot; ++frame) {
    drive.Wait(Time::kFrame);
    // In the frame that brings the hook home the rod may already turn to the held stick, so the
    // heading is compared only while the cast lasts.
    if (rod.isShoot) {
      ASSERT_FLOAT_EQ(rod.Self().Rotation(), heading);
    }
  }
  ASSERT_FALSE(rod.isShoot);
  // The stick was never let go, so a single frame is enough for the next charge to begin.
  drive.Wait(Time::kFrame);
  EXPECT_TRUE(rod.IsReady);
}

// Red's angles run from -165 to -25, and Blue's begin at 25 on the other side. With the right side
// switched on, Red gets the limit that Blue has otherwise.
TEST(FishingRod, AimKeepsToItsSideEvenWhenTheStickPointsBehind) {
  struct Case {
    bool switched;
    Seat seat;
    Vec2 tilt;
    float angle;  // degrees from straight up
  };
  // A stick pulled towards the water would point the rod at the shore: the angle is clamped by number.
  for (const auto& [switched, seat, tilt, angle] :
       {Case{false, Red, {0.17f, 0.98f}, -25}, Case{false, Red, {-0.17f, 0.98f}, -165},
        Case{false, Blue, {-0.17f, 0.98f}, 25}, Case{true, Red, {-0.17f, 0.98f}, 25},
        Case{false, Red, {-1, 0.01f}, -90}}) {
    SCOPED_TRACE(testing::Message() << NameOf(seat) << (switched ? " switched" : ""));
    Driver drive;
    drive.Set(Keys::kUseRightSide, switched ? 1 : 0);
    StartQuiet(drive);
    drive.Stick(seat, tilt);
    drive.Wait(1);
    // The rod points away from the pull. Pulling to (0.17, 0.98) asks for about 170 degrees, which
    // as a number lies above Red's range and so becomes -25, although -165 is the nearer
    // direction. Pulling to (-0.17, 0.98) asks for about -170, which becomes -165.
    EXPECT_NEAR(Rod(seat).RotationAngle, angle, 1.5f);
  }
}

TEST(FishingRod, AHookBroughtHomeInMidFlightLetsItsRodCastAgain) {
  {
    // Red casts hard, straight up past Yellow's boat, brought nearer above it, which sends the hook home before its
    // flight is over.
    Driver drive;
    StartQuiet(drive);
    FishingPlayer& red = Rod(Red);
    Rod(Yellow).Self().SetPosition(red.Self().Position() + Vec2(0, 2.9f));
    drive.Wait(Time::kFrame);
    CastRed(drive, {0.3f, -0.95f}, 60);
    for (int frame = 0; frame < 20 && red.isShoot; ++frame) drive.Wait(Time::kFrame);
    EXPECT_FALSE(red.isShoot) << "home within a third of a second";
    EXPECT_FALSE(red.Pole_Front);
    EXPECT_NEAR(Distance(red.MyHook->Position(), red.TipPosition()), 0, 1e-3f);
    // Leaves time for anything the broken-off flight might still have pending to show itself as a
    // reel-in.
    drive.Wait(0.5f);
    EXPECT_FALSE(red.Pole_back) << "no reel-in follows";
  }
  // A bot's hook sent home in mid-flight: the bot goes on fishing.
  Driver drive({.seed = 4});
  StartRound(drive, "FishingGame");
  FishingPlayer& bot = Rod(Blue);
  for (int frame = 0; frame < 60 * 40 && !bot.Pole_Front; ++frame) drive.Wait(Time::kFrame);
  ASSERT_TRUE(bot.Pole_Front);
  // Sends the hook home directly, so no boat has to stand in the way of a cast that the test does
  // not aim.
  bot.ResetPose();
  for (int frame = 0; frame < 60 * 40 && !bot.isShoot; ++frame) drive.Wait(Time::kFrame);
  EXPECT_TRUE(bot.isShoot) << "it casts again";
}

TEST(FishingHook, AFishFollowsTheReelIntoItsBoatAndScoresThere) {
  Driver drive;
  StartQuiet(drive);
  FishingPlayer& red = Rod(Red);
  CastRed(drive, {-1, 0.05f}, 25);
  WaitForReel(drive, red);
  ASSERT_TRUE(red.HookCollider->IsEnabled()) << "only a hook that is being reeled in is seen";
  moveFishScript& fish = SomeFish();
  // Put just beside the hook rather than on it, once the reel-in has begun and the hook's trigger
  // is on.
  fish.PathScript->Teleport(red.MyHook->Position() + Vec2(0.3f, 0.3f));
  for (int frame = 0; frame < 60 * 4 && fish.Self().IsActive(); ++frame) drive.Wait(Time::kFrame);
  EXPECT_FALSE(fish.Self().IsActive()) << "taken into the boat";
  // Other fish are in the pond too, and the same reel may bring in more than one.
  EXPECT_GE(Game().ScoreOf(Red), 1);
}

TEST(FishingHook, ACaughtFishLeapsOutOfTheWaterOntoItsBoatsDeckAndIsGoneWithinASecond) {
  Driver drive;
  StartQuiet(drive);
  FishingPlayer& red = Rod(Red);
  moveFishScript& fish = SomeFish();
  const Vec2 deck = red.Hull->Position();
  // At the edge of the boat's reach, in the water towards the middle of the pond.
  fish.PathScript->Teleport(Scene::Current().Find(FishingTags::kBoats[Red])->Position() + Vec2(1.1f, 0));
  for (int frame = 0; frame < 120 && Game().ScoreOf(Red) == 0; ++frame) drive.Wait(Time::kFrame);
  ASSERT_EQ(Game().ScoreOf(Red), 1) << "it scores as it reaches the boat";
  const Object& look = fish.Look->Self();
  float highest = 0;
  for (int frame = 0; frame < 30; ++frame) {
    drive.Wait(Time::kFrame);
    // The leap lifts the fish's look and not its own position, so the height is the distance
    // between the two. That is also why the deck is checked with the position, and the opacity
    // with the look.
    highest = std::max(highest, look.Position().y - fish.Self().Position().y);
  }
  EXPECT_GT(highest, 0.8f) << "out of the water in an arc";
  EXPECT_LT(Distance(fish.Self().Position(), deck), 0.8f) << "on the deck";
  EXPECT_GT(look.Opacity(), 0.9f) << "to be seen there";
  // Together with the thirty frames above, this is about a second since the fish scored.
  drive.Wait(0.55f);
  EXPECT_FALSE(fish.Self().IsActive());
}

TEST(FishingHook, ABankThatIsNoBoatTakesAFishForNothing) {
  Driver drive;
  StartQuiet(drive);
  drive.Wait(1);
  moveFishScript& fish = SomeFish();
  const int layer = Scene::Current().Find(FishingTags::kBoats[Red])->Layer();
  // The rock has the tag and layer of a shore but is none of the four boats, so the fish is taken
  // out and no seat can be credited.
  Scene::Current().Add("Rock", {0, -1}).SetTag(FishingTags::kGround).SetLayer(layer).CircleTrigger(0.5f);
  fish.PathScript->Teleport({0, -1});
  drive.Wait(1.2f);
  EXPECT_FALSE(fish.Self().IsActive());
  for (Seat seat : kSeats) EXPECT_EQ(Game().ScoreOf(seat), 0);
}

TEST(FishingHook, AJellyfishStingsOnlyAReeledHookAndFreezesIt) {
  Driver drive;
  // A single human without bots, because the achievement at the end is for Red playing alone.
  StartRound(drive, "FishingGame", {.humans = 1, .bots = false});
  FishingPlayer& red = Rod(Red);
  Game().Spawner->IsMove = false;  // no other jellyfish
  Object* jelly = ObjectPoller::Instance().SpawnFromPool(FishingTags::kJelly, {9, 9});
  // With its routines stopped, the jellyfish stays where the test puts it; (9, 9) serves as the
  // place where it touches nothing.
  jelly->Require<JellyFishScript>().StopRoutines();

  CastRed(drive, {-1, 0.05f}, 40);
  // Red pulls left and so casts to the right, which puts the jellyfish in the path of the flying
  // hook.
  jelly->Require<PathAgent>().Teleport(red.MyHook->Position() + Vec2(1.2f, 0));
  drive.Wait(0.25f);
  EXPECT_FALSE(red.IsJelly) << "a hook in flight has its trigger off";

  for (int sting = 1; sting <= MyHookScript::kStings; ++sting) {
    SCOPED_TRACE(sting);
    WaitForReel(drive, red);
    drive.Wait(0.1f);
    jelly->Require<PathAgent>().Teleport(red.MyHook->Position());
    drive.Wait(0.1f);
    ASSERT_TRUE(red.IsJelly);
    const Vec2 frozen = red.MyHook->Position();
    // The hook must still be frozen 1.2 seconds after the sting was seen and free again 0.4 later,
    // so the freeze may last up to about 1.7 seconds in all.
    drive.Wait(1.2f);
    EXPECT_EQ(red.MyHook->Position(), frozen);
    // A frozen hook has its trigger off, so the jellyfish lying on it cannot sting it a second
    // time.
    EXPECT_FALSE(red.HookCollider->IsEnabled());
    drive.Wait(0.4f);
    EXPECT_FALSE(red.IsJelly);
    // Taken away before the hook moves on, so that each cast brings exactly one sting.
    jelly->Require<PathAgent>().Teleport({9, 9});
    for (int frame = 0; frame < 300 && red.isShoot; ++frame) drive.Wait(Time::kFrame);
    // The achievement must stay locked through every sting but the last, and only then is another
    // cast needed.
    if (sting < MyHookScript::kStings) {
      EXPECT_TRUE(Achievements::IsLocked(MyHookScript::kAchievement));
      CastRed(drive, {-1, 0.05f}, 40);
    }
  }
  EXPECT_FALSE(Achievements::IsLocked(MyHookScript::kAchievement)) << "five stings of Red's hook, alone";
}

TEST(FishingHook, AShyFishDartsFromAJellyfishItSeesAhead) {
  Driver drive;
  StartQuiet(drive);
  Game().Spawner->IsMove = false;
  FishTestScript& fish = Scene::Current().Find("ShyFish")->Require<FishTestScript>();
  Object* jelly = ObjectPoller::Instance().SpawnFromPool(FishingTags::kJelly, {9, 9});
  jelly->Require<JellyFishScript>().StopRoutines();
  // A fish looks along its own up direction, so this is 1.2 units straight ahead of it.
  jelly->Require<PathAgent>().Teleport(fish.Self().Position() + fish.Self().Up() * 1.2f);
  drive.Wait(0.3f);
  EXPECT_EQ(fish.Puck.Get(), jelly);
  // Further than the 1.2 at which the jellyfish appeared, so the fish has really moved away and
  // not just noticed it.
  EXPECT_GT(Distance(fish.Self().Position(), jelly->Position()), 1.6f);
  drive.Wait(2);
  EXPECT_FALSE(fish.Puck) << "it calms down once the jellyfish is out of sight";
}

TEST(FishingRound, ACatchAfterTheEndShowsButPaysNothingAndTheSticksStay) {
  Driver drive;
  StartRound(drive, "FishingGame", {.humans = 2, .bots = true, .mode = MatchMode::Tournament});
  Game().CatchFish(Blue, {0, 0});
  Game().CatchFish(Blue, {0, 0});
  Game().CatchFish(Green, {0, 0});
  Game().GameOver();
  EXPECT_FALSE(Game().Spawner->IsMove) << "no more fish come";
  // Three late catches would put Red ahead of Blue's two if they counted.
  Game().CatchFish(Red, {0, 0});
  Game().CatchFish(Red, {0, 0});
  Game().CatchFish(Red, {0, 0});
  EXPECT_EQ(Game().ShownScore(Red), 3);
  EXPECT_EQ(Game().Board->ColorText[Red]->Value(), "3");
  // In the order Red, Blue, Green, Yellow: two fish earn Blue 3 points and one earns Green 2,
  // while Red and Yellow had none at the end and get 0.
  EXPECT_THAT(RoundPoints(), testing::ElementsAre(0, 3, 2, 0));
  EXPECT_THAT(ShownWinners(), testing::ElementsAre(Blue));
  for (Seat human : {Red, Blue}) EXPECT_TRUE(Game().Buttons[human]->IsActive());
}

/// Aims Red's cast at the nearest fish out in open water, 3.5 to 6 units off, and lets go once the landing ring is on
/// it; after each cast it takes a moment to pick the next.
void FishAsRed(Driver& drive) {
  constexpr float kLookAround = 1;  // seconds
  FishingPlayer& red = Rod(Red);
  while (!Game().IsGameOver()) {
    const Vec2 tip = red.TipPosition();
    const moveFishScript* best = nullptr;
    // Looks for the nearest fish afresh in every pass, since the fish swim on while the rod
    // charges. The target may therefore change during a pull.
    for (Object* root : Scene::Current().Roots()) {
      const moveFishScript* fish = root->Get<moveFishScript>();
      const Vec2 at = root->Position();
      if (!fish || !root->IsActive() || Distance(at, tip) < 3.5f || Distance(at, tip) > 6) continue;
      if (!best || Distance(at, tip) < Distance(best->Self().Position(), tip)) best = fish;
    }
    // Every path through the loop waits for at least a frame; without that the game's clock would
    // stand still and the round would never end.
    if (red.isShoot || !best) {
      drive.Release(Red);
      // A human takes a moment to pick the next fish.
      drive.Wait(red.isShoot ? kLookAround : 0.1f);
      continue;
    }
    const Vec2 way = Normalized(best->Self().Position() - tip);
    // The rod casts away from the pull, so the stick points from the fish back to the rod.
    drive.Stick(Red, -way);
    drive.Wait(Time::kFrame);
    // Holding the stick charges the cast and moves the landing point, so the loop keeps pulling
    // until it comes within 0.4 of the fish.
    if (Distance(red.LandingPoint(), best->Self().Position()) < 0.4f) {
      drive.Release(Red);
      drive.Wait(0.2f);
    }
  }
}

TEST(FishingRounds, BotsWinInTurnAndAHumanWhoCastsAtTheFishWinsSome) {
  // The callback plays Red's part for a whole round, as FishAsRed returns only when the game is
  // over.
  ExpectFairRounds("FishingGame", 62, [](Driver& drive, std::uint64_t) { FishAsRed(drive); });
}

TEST(FishingPond, EveryRodIsAsNearToWhereTheFishSwimComeAndGoAsEveryOther) {
  // With a boat beside the pads where fish came in, and the bottom rods nearer the middle of the water than the top
  // ones, one seat caught most of the fish.
  Driver drive;
  StartQuiet(drive);
  const FishSpawner& spawner = *Scene::Current().FindComponent<FishSpawner>();
  const auto nearest = [](Vec2 from, const std::vector<Vec2>& places) {
    float best = 1e9f;
    for (Vec2 place : places) best = std::min(best, Distance(from, place));
    return best;
  };
  const auto mean = [](Vec2 from, const std::vector<Vec2>& places) {
    float sum = 0;
    for (Vec2 place : places) sum += Distance(from, place);
    return sum / static_cast<float>(places.size());
  };
  const Vec2 red = Rod(Red).Self().Position();
  // Each rod is measured against Red's with a tolerance of 0.1, so two of the others may differ by
  // up to 0.2. The nearest point matters where fish come in and leave, and the mean distance
  // matters for the places they swim between.
  for (Seat seat : {Blue, Green, Yellow}) {
    const Vec2 rod = Rod(seat).Self().Position();
    EXPECT_NEAR(nearest(rod, spawner.FPoints), nearest(red, spawner.FPoints), 0.1f) << NameOf(seat) << ": coming in";
    EXPECT_NEAR(nearest(rod, spawner.EndPosition), nearest(red, spawner.EndPosition), 0.1f) << NameOf(seat);
    EXPECT_NEAR(mean(rod, spawner.StartTransform), mean(red, spawner.StartTransform), 0.1f)
        << NameOf(seat) << ": swimming";
  }
}

}  // namespace
}  // namespace tumbrelin
