/*
 * Checks how floats lose hearts to spikes, how bumpers take a prick in their place, how the traps
 * keep time, and who wins whole rounds. Most tests do not wait for a trap: they put a small tagged
 * circle under a float or a bumper for a moment and then read its hearts. A float has a short
 * grace after a prick, so pricks meant to count are spaced 0.25 s apart. Bumpers are removed first
 * where a test needs the float itself to be hurt.
 */
#include <gmock/gmock.h>

#include <random>

#include "minigames/elimination/pool/pool_game_controller.h"
#include "minigames/elimination/pool/pool_player.h"
#include "minigames/elimination/pool/pool_tags.h"
#include "minigames/elimination/pool/pool_trap_controller.h"
#include "support/rounds.h"

namespace tumbrelin {
namespace {

using enum Seat;
using testing::ElementsAre;

PoolGameController& Controller() { return RoundController::Current<PoolGameController>(); }
PoolPlayer& Float(Seat seat) { return PlayerOf<PoolPlayer>(seat); }

// Destroyed children may stay listed for a while, which is why Bumpers leaves out doomed ones and
// why callers let some time pass before they prick the float.
void PopBumpers(Seat seat) {
  for (Object* child : Float(seat).Self().Children()) {
    if (child->Name() == "CirclePart") child->Destroy();
  }
}

/// Spikes that come up right under a float's middle for a moment, as a trap does.
void Prick(Driver& drive, Seat seat) {
  // The tag is the one the scene's own trap spikes are found by. Unlike those, this object has no
  // PoolTrapScript.
  Object& spikes = Scene::Current().Add("Spikes", Float(seat).Self().Position()).SetTag(PoolTags::kFinish);
  spikes.Circle(0.3f);
  drive.Wait(0.05f);
  spikes.Destroy();
  // One more frame for the destruction to take hold, so the circle is gone when the caller goes
  // on.
  drive.Wait(Time::kFrame);
}

/// The same for one of its bumpers.
void PrickBumper(Driver& drive, Seat seat) {
  Object* bumper = Float(seat).Self().Find("CirclePart");
  // A failed assertion leaves this helper only, and the calling test runs on.
  ASSERT_TRUE(bumper);
  Object& spikes = Scene::Current().Add("Spikes", bumper->Position()).SetTag(PoolTags::kFinish);
  // A radius of 0.05 against 0.3 in Prick keeps the circle on the bumper and off the middle of the
  // float.
  spikes.Circle(0.05f);
  drive.Wait(0.05f);
  spikes.Destroy();
  drive.Wait(Time::kFrame);
}

int Bumpers(Seat seat) {
  int count = 0;
  for (Object* child : Float(seat).Self().Children()) count += child->Name() == "CirclePart" && !child->IsDoomed();
  return count;
}

int HeartsShown(Seat seat) {
  int shown = 0;
  for (const Ref<Object>& heart : Float(seat).MyHearts) shown += heart->IsActiveSelf();
  return shown;
}

TEST(Pool, TheFifthPrickPutsAFloatOutAndPricksWithinAFifthOfASecondCostOne) {
  Driver drive;
  StartRound(drive, "PoolGame", {.humans = 2, .bots = false, .mode = MatchMode::Tournament});
  PopBumpers(Blue);
  drive.Wait(0.1f);
  Prick(drive, Blue);
  // A prick takes about 0.07 s, 0.05 and one frame, so the second begins well inside the fifth of
  // a second that the first one bought.
  Prick(drive, Blue);
  EXPECT_EQ(Float(Blue).Hearts(), 4) << "two within the grace";
  EXPECT_EQ(HeartsShown(Blue), 4);
  for (int hearts = 3; hearts >= 1; --hearts) {
    // 0.25 s outlasts the grace, so each pass costs a heart: 4 before the loop, then 3, 2 and 1.
    drive.Wait(0.25f);
    Prick(drive, Blue);
    EXPECT_EQ(Float(Blue).Hearts(), hearts);
    EXPECT_EQ(HeartsShown(Blue), hearts);
  }
  EXPECT_TRUE(IsShown("PlayerBlue")) << "four pricks leave one heart";
  drive.Wait(0.25f);
  Prick(drive, Blue);
  EXPECT_FALSE(IsShown("PlayerBlue")) << "the fifth puts it out";
  EXPECT_THAT(Controller().Names(), ElementsAre(Blue));
  EXPECT_EQ(RoundPoints(), (Points{3, 0, 0, 0}));
}

TEST(Pool, EachBumperTakesOnePrickForItsFloatAndSparesItForAMoment) {
  Driver drive;
  StartRound(drive, "PoolGame", {.humans = 2, .bots = false});
  ASSERT_EQ(Bumpers(Red), 4);
  PrickBumper(drive, Red);
  EXPECT_EQ(Bumpers(Red), 3);
  EXPECT_EQ(Float(Red).Hearts(), 5);
  EXPECT_TRUE(Float(Red).IsDamage);
  // Aimed at the float itself, with three bumpers still on it: the grace won by the lost bumper is
  // what spares it.
  Prick(drive, Red);
  EXPECT_EQ(Float(Red).Hearts(), 5) << "within the bumper's grace";
  drive.Wait(0.25f);
  Prick(drive, Red);
  EXPECT_EQ(Float(Red).Hearts(), 4) << "as usual afterwards";
}

TEST(Pool, ASoloRedWhoWinsUnhurtEarnsItsAchievementAndOneHurtDoesNot) {
  for (bool hurt : {true, false}) {
    Driver drive;
    StartRound(drive, "PoolGame");
    if (hurt) {
      PopBumpers(Red);
      drive.Wait(0.1f);
      Prick(drive, Red);
    } else {
      // The unhurt case loses a bumper instead of going untouched, which shows that a prick taken
      // by a bumper does not count as a hurt.
      PrickBumper(drive, Red);
    }
    for (Seat bot : {Blue, Green, Yellow}) {
      // Puts the bots out without spikes: the seat is entered as out and its float then destroyed,
      // which leaves Red as the sole winner.
      Controller().AddName(bot);
      Float(bot).Self().Destroy();
    }
    drive.Wait(0.2f);
    ASSERT_THAT(ShownWinners(), ElementsAre(Red));
    EXPECT_EQ(Prefs::Get(Keys::Achive(PoolGameController::kUnhurtAchievement)), hurt ? 0 : 1) << hurt;
  }
}

TEST(Pool, TheFirstTrapsRiseAtTwoSecondsHurtAFifthLaterAndTheCycleRunsOnAfterTheRound) {
  Driver drive;
  LoadRound(drive, "PoolGame", {.humans = 2, .bots = false});
  const PoolTrapController& traps = Scene::Current().Find("PoolTrapController")->Require<PoolTrapController>();
  const PoolTrapScript& trap = *traps.GroupScript.front()->PoolScript.front();
  const Object& spikes = trap.Self().At("Spikes");
  // Returns the time of the first frame on which the condition holds, or about 20 s if it never
  // does, which then fails the comparisons. Time only moves on, so the events must be asked for in
  // the order in which they happen.
  const auto frameWhen = [&](const std::function<bool()>& happened) {
    while (!happened() && Time::SinceSceneStart() < 20) drive.Wait(Time::kFrame);
    return Time::SinceSceneStart();
  };
  const float rises = frameWhen([&] { return spikes.IsActive(); });
  // Showing and hurting are separate: the spikes are visible for kArming seconds before IsUp turns
  // true.
  const float hurts = frameWhen([&] { return trap.IsUp(); });
  const float sinks = frameWhen([&] { return !trap.IsUp(); });
  EXPECT_NEAR(rises, 2, Time::kFrame * 1.5f);
  // Both times are read on frames, so half a frame of tolerance demands the exact frame. The rise
  // itself is measured from the scene's start and is allowed a frame and a half.
  EXPECT_NEAR(hurts - rises, PoolTrapScript::kArming, Time::kFrame / 2);
  EXPECT_NEAR(sinks - rises, PoolTrapController::kUpFor, Time::kFrame / 2);

  PopBumpers(Blue);
  for (int prick = 0; prick < PoolPlayer::kHearts; ++prick) {
    drive.Wait(0.25f);
    Prick(drive, Blue);
  }
  ASSERT_TRUE(Controller().IsGameOver());
  int risen = 0;
  for (float waited = 0; waited < 12; waited += 0.1f) {
    drive.Wait(0.1f);
    for (const Ref<Object>& spikes : Scene::Current().FindAllWithTag(PoolTags::kFinish)) {
      // Adds up sightings, not rises: a trap that stays up for 1 s is seen about ten times. Only
      // zero or more than zero matters. Circles made by Prick must be gone by now, as they carry
      // no PoolTrapScript.
      risen += spikes->Require<PoolTrapScript>().IsUp();
    }
  }
  EXPECT_GT(risen, 0) << "traps go on rising after the end";
}

TEST(Pool, OnceTheRoundIsOverSpikesHurtNobody) {
  Driver drive;
  StartRound(drive, "PoolGame", {.humans = 2, .bots = false});
  PopBumpers(Blue);
  // Without its bumpers nothing but the end of the round can spare Red from the pricks below.
  PopBumpers(Red);
  for (int prick = 0; prick < PoolPlayer::kHearts; ++prick) {
    drive.Wait(0.25f);
    Prick(drive, Blue);
  }
  ASSERT_TRUE(Controller().IsGameOver());
  for (int prick = 0; prick < PoolPlayer::kHearts; ++prick) {
    drive.Wait(0.25f);
    Prick(drive, Red);
  }
  EXPECT_TRUE(IsShown("PlayerRed"));
  EXPECT_EQ(Float(Red).Hearts(), 5);
}

TEST(Pool, RoundsWhereAnIdleHumanEndsUpInACornerStillEnd) {
  // In these a bot pressed the idle float against the walls, or stood still beside it, for good.
  for (std::uint64_t seed : {35, 60}) {
    Driver drive({.seed = seed});
    // The human gets no input at all here, so ending the round is up to the bots.
    LoadRound(drive, "PoolGame", {.mode = MatchMode::Tournament});
    EXPECT_TRUE(drive.Until("GameOverPanel", 240)) << "seed " << seed;
  }
}

/// A human who keeps clear: away from spikes that are up and from floats that come near, and back to the middle.
void DodgeAsRed(Driver& drive, float seconds, std::uint64_t seed) {
  constexpr float kStep = 0.05f, kWary = 2.2f;  // seconds, units
  std::mt19937 rng(static_cast<unsigned>(seed));
  std::uniform_real_distribution<float> aim(-20, 20);  // degrees
  while (Time::SinceSceneStart() < seconds && !Controller().IsGameOver() && Controller().Player[Red]) {
    const Vec2 at = Float(Red).Self().Position();
    // The pull towards the middle grows with distance: 4 units off it is 0.6, still weaker than
    // the push of 1 from a near float or 2 from raised spikes.
    Vec2 way = (Vec2(0, -0.4f) - at) * 0.15f;
    for (const Ref<Object>& spikes : Scene::Current().FindAllWithTag(PoolTags::kFinish)) {
      const Vec2 off = at - spikes->Position();
      if (spikes->Require<PoolTrapScript>().IsUp() && Length(off) < kWary) way += Normalized(off) * 2.f;
    }
    for (Seat other : {Blue, Green, Yellow}) {
      if (!Controller().Player[other]) continue;
      const Vec2 off = at - Float(other).Self().Position();
      if (Length(off) < kWary) way += Normalized(off);
    }
    // The aim strays by up to 20 degrees, repeatably for a given seed. With nothing near, Red
    // rests within about 0.67 units of the middle, where the pull of 0.15 per unit falls to 0.1.
    drive.Stick(Red, Length(way) > 0.1f ? Rotated(Normalized(way), aim(rng)) : Vec2(0));
    drive.Wait(kStep);
  }
}

TEST(Pool, BotsWinInTurnAndAHumanWhoKeepsClearOutlastsThemSometimes) {
  constexpr float kLongest = 240;  // seconds
  PerSeat<int> wins{};
  std::vector<float> lengths;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    Driver drive({.seed = seed});
    LoadRound(drive, "PoolGame", {.mode = MatchMode::Tournament});
    ASSERT_TRUE(PlayToGameOver(drive, kLongest)) << "seed " << seed;
    for (Seat winner : ShownWinners()) ++wins[winner];
    lengths.push_back(Time::SinceSceneStart());
  }
  for (Seat bot : {Blue, Green, Yellow}) EXPECT_GT(wins[bot], 0) << NameOf(bot);
  EXPECT_LE(wins[Red], 4) << "an idle human";
  // Puts the median in its place without sorting the rest. For 20 rounds that is index 10, the
  // upper of the two middle lengths.
  std::ranges::nth_element(lengths, lengths.begin() + lengths.size() / 2);
  EXPECT_THAT(lengths[lengths.size() / 2], testing::AllOf(testing::Ge(20), testing::Le(90)));

  PerSeat<int> dodgingWins{};
  std::vector<float> dodgingLengths;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    Driver drive({.seed = seed});
    StartRound(drive, "PoolGame", {.mode = MatchMode::Tournament});
    // Returns as soon as Red is out or the round is over, so PlayToGameOver then runs whatever is
    // left of the round.
    DodgeAsRed(drive, kLongest, seed);
    ASSERT_TRUE(PlayToGameOver(drive, kLongest)) << "seed " << seed;
    for (Seat winner : ShownWinners()) ++dodgingWins[winner];
    dodgingLengths.push_back(Time::SinceSceneStart());
  }
  // For the record of a run: the wins of each seat and the longest round, against a human who keeps clear.
  for (Seat seat : kSeats) RecordProperty(std::string("dodging_wins_") + NameOf(seat), dodgingWins[seat]);
  RecordProperty("dodging_longest_s", static_cast<int>(std::ranges::max(dodgingLengths)));
  std::ranges::nth_element(dodgingLengths, dodgingLengths.begin() + dodgingLengths.size() / 2);
  RecordProperty("dodging_median_s", static_cast<int>(dodgingLengths[dodgingLengths.size() / 2]));
  // Between 2 and 19 wins of 20: keeping clear must pay off, yet must not win each time.
  EXPECT_GT(dodgingWins[Red], 1);
  EXPECT_LT(dodgingWins[Red], 20);
}

}  // namespace
}  // namespace tumbrelin
