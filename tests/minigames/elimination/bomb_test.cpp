/*
 * Checks the BomberGame round, in which groups of bombs come in waves and a blast puts out whoever
 * it meets. The controller's Prefab refers to the group now on the field and is empty between
 * waves; the tests follow the waves through it. Tests of timing and order first call StandClear,
 * so that nobody is hit and the round goes on, and then collect groups with WatchWaves. Tests of
 * blasts need no wave and set off explosions directly with Blast. The last part plays whole rounds
 * over 20 seeds, once with an idle human and once with one who dodges.
 */
#include <gmock/gmock.h>

#include <random>
#include <set>

#include "core/minigame/object_poller.h"
#include "minigames/elimination/bomb/bomb_game_controller.h"
#include "minigames/elimination/bomb/bomb_player.h"
#include "minigames/elimination/bomb/bomb_tags.h"
#include "minigames/elimination/bomb/hazard_group_script.h"
#include "support/rounds.h"

namespace tumbrelin {
namespace {

using enum Seat;
using testing::ElementsAre;

BombGameController& Controller() { return RoundController::Current<BombGameController>(); }
Object& Bomber(Seat seat) { return PlayerOf(seat).Self(); }

/// Takes every seat out of the blasts' reach, and stops the bots, so that the waves run on.
void StandClear() {
  for (Seat seat : kSeats) {
    if (!Controller().Player[seat]) continue;
    // Switched off before it is moved, or a bot would walk back towards the field. The seat stays
    // in the round, so the number of players left does not change and the round does not end.
    PlayerOf(seat).SetEnabled(false);
    // Three units apart, so that the seats do not push one another: the first stands at (30, 30),
    // the next at (30, 33).
    Bomber(seat).Require<Body>().Teleport({30, 30 + 3.f * Index(seat)});
  }
}

// Takes the explosion from the pool without any bomb or group, so a test can choose the place and
// the moment.
void Blast(Vec2 at) { ObjectPoller::Instance().SpawnFromPool(BombTags::kExplosion, at); }

// Copied out of the group when it is first seen, since the group itself is destroyed before the
// next one comes. Both times are in seconds, madeAt from the start of the scene.
struct Wave {
  std::string group;
  float madeAt, lifeTime;
};

/// Runs frame by frame and notes every group as it is made.
std::vector<Wave> WatchWaves(Driver& drive, int waves) {
  std::vector<Wave> seen;
  Ref<Object> last;
  // After 600 seconds it gives up and returns what it has, so callers check the size before they
  // index the result.
  while (Time::SinceSceneStart() < 600) {
    const Ref<Object> group = Controller().Prefab;
    // Prefab is empty between waves, and `last` turns empty once its group is destroyed. The test
    // for a live group comes first, so neither case is noted as a new wave.
    if (group && group != last) {
      seen.push_back({group->Name(), Time::SinceSceneStart(), group->Require<HazardGroupScript>().MyLifeTime});
      last = group;
    }
    // Leaves before waiting, so the caller goes on in the very frame in which the last group was
    // made. The first look also comes before any wait, so a group made in the current frame gets
    // the current time.
    if (static_cast<int>(seen.size()) == waves) break;
    drive.Wait(Time::kFrame);
  }
  return seen;
}

TEST(Bomb, TheFirstWaveIsTheCrossAtTheStartAndEachComesItsLifetimeAndAPauseAfterTheLast) {
  for (MatchMode mode : {MatchMode::Quick, MatchMode::Tournament, MatchMode::Board}) {
    Driver drive;
    LoadRound(drive, "BomberGame", {.humans = 2, .bots = false, .mode = mode});
    drive.Wait(0.6f);
    StandClear();
    while (!Controller().IsStart()) drive.Wait(Time::kFrame);
    const float playAt = Time::SinceSceneStart();
    EXPECT_NEAR(playAt, 1.2f, Time::kFrame * 1.5f);
    const std::vector<Wave> waves = WatchWaves(drive, 3);
    ASSERT_EQ(waves.size(), 3u);
    // An exact comparison holds because both times are read in the same frame, with no wait
    // between them.
    EXPECT_EQ(waves[0].madeAt, playAt) << "in the frame in which play starts";
    EXPECT_EQ(waves[0].group, "Cross");
    EXPECT_NEAR(waves[0].lifeTime, 2.85f, 1e-4f);
    EXPECT_NEAR(waves[1].lifeTime, 2.7f, 1e-4f);
    const float pause = Controller().waveWait;
    // A group stays half a second beyond its lifetime, and then the pause runs. The second gap is
    // shorter by 0.15 seconds, because the second group's lifetime is 2.7 instead of 2.85.
    EXPECT_NEAR(waves[1].madeAt - waves[0].madeAt, 2.85f + 0.5f + pause, Time::kFrame / 2);
    EXPECT_NEAR(waves[2].madeAt - waves[1].madeAt, 2.7f + 0.5f + pause, Time::kFrame / 2);
  }
}

TEST(Bomb, AfterTheCrossTheOtherGroupsComeInOneShuffledOrderOverAndOver) {
  std::set<std::vector<std::string>> orders;
  for (std::uint64_t seed : {1, 2, 3, 4}) {
    Driver drive({.seed = seed});
    StartRound(drive, "BomberGame", {.humans = 4});
    StandClear();
    const std::vector<Wave> waves = WatchWaves(drive, 12);
    ASSERT_EQ(waves.size(), 12u);
    std::vector<std::string> order;
    // Wave 0 is the Cross and is left out; waves 1 to 5 show each of the other groups once.
    for (int wave = 1; wave <= 5; ++wave) order.push_back(waves[wave].group);
    EXPECT_THAT(order, testing::UnorderedElementsAre("Corners", "Columns", "Ring", "Rows", "Checker"));
    // Maps a later wave to its place in the first pass: wave 6 gives 5 % 5 + 1 = 1 and wave 11
    // gives 10 % 5 + 1 = 1 again. The Cross at index 0 is never compared, as it does not return.
    for (int wave = 6; wave < 12; ++wave) EXPECT_EQ(waves[wave].group, waves[(wave - 1) % 5 + 1].group) << wave;
    orders.insert(order);
  }
  // A single seed proves nothing about shuffling, so the orders of four are gathered in a set; two
  // different ones are enough.
  EXPECT_GT(orders.size(), 1u) << "shuffled afresh each round";
}

TEST(Bomb, TheWarningRunsOutButNeverBelowNothingAndGroupsNeverComeFasterThanOneASecond) {
  Driver drive;
  StartRound(drive, "BomberGame", {.humans = 4});
  StandClear();
  const std::vector<Wave> waves = WatchWaves(drive, 40);
  ASSERT_EQ(waves.size(), 40u);
  for (std::size_t wave = 1; wave < waves.size(); ++wave) {
    EXPECT_GE(waves[wave].lifeTime, 0) << wave;
    // With no warning left, the gap is only the half second and the pause, so the pause may not
    // shrink to nothing. Half a frame is allowed for, since groups are noted frame by frame.
    EXPECT_GE(waves[wave].madeAt - waves[wave - 1].madeAt, 1 - Time::kFrame / 2) << wave;
  }
  // Exactly zero and not merely small: the lifetime stops at nothing and does not creep towards
  // it.
  EXPECT_EQ(waves.back().lifeTime, 0);
}

TEST(Bomb, ABombGoesOffWithinAFifthOfASecondAfterItsGroupsLifetime) {
  Driver drive;
  StartRound(drive, "BomberGame", {.humans = 2, .bots = false});
  StandClear();
  const Ref<Object> group = Controller().Prefab;
  ASSERT_TRUE(group);
  const std::size_t bombs = group->Require<HazardGroupScript>().Hazard.size();
  const auto left = [&] {
    int count = 0;
    for (Object* child : group->Children()) count += child->Name() == "Hazard";
    return count;
  };
  // Play starts at 1.2 seconds and the Cross lives 2.85, so its time is up at 4.05. Taking off the
  // time already gone stops the clock one frame before that, when every bomb must still be there.
  drive.Wait(1.2f + 2.85f - Time::kFrame - Time::SinceSceneStart());
  EXPECT_EQ(left(), static_cast<int>(bombs));
  // One frame makes up for the early stop and the other is slack, so this looks 0.2 seconds and a
  // frame after the lifetime.
  drive.Wait(0.2f + 2 * Time::kFrame);
  EXPECT_EQ(left(), 0);
  drive.Wait(0.5f);
  EXPECT_FALSE(group) << "the group is gone half a second after its lifetime";
}

TEST(Bomb, ABlastPutsOutWhoeverItMeetsAndTwoInOneBlastAreATie) {
  Driver drive;
  StartRound(drive, "BomberGame", {.humans = 3, .bots = false, .mode = MatchMode::Tournament});
  Blast(Bomber(Green).Position());
  drive.Wait(0.1f);
  EXPECT_FALSE(IsShown("PlayerGreen"));
  EXPECT_THAT(Controller().Names(), ElementsAre(Green));
  EXPECT_TRUE(IsShown("DiePrefab"));

  // Green's loss left two seats, so the round still runs. With Blue half a unit from Red, one
  // blast meets both, nobody is left to win, and the points stay at zero.
  Bomber(Blue).Require<Body>().Teleport(Bomber(Red).Position() + Vec2(0.5f, 0));
  drive.Wait(0.05f);
  Blast(Bomber(Red).Position());
  drive.Wait(0.1f);
  EXPECT_TRUE(Controller().IsGameOver());
  EXPECT_TRUE(IsShown("GameOverTie"));
  EXPECT_EQ(RoundPoints(), (Points{0, 0, 0, 0}));
}

TEST(Bomb, OnceTheRoundIsOverNoBlastOrWaveCountsAndTheGroupOnTheFieldIsGone) {
  Driver drive;
  StartRound(drive, "BomberGame", {.humans = 2, .bots = false});
  ASSERT_TRUE(Controller().Prefab);
  Blast(Bomber(Blue).Position());
  drive.Wait(0.1f);
  ASSERT_TRUE(Controller().IsGameOver());
  EXPECT_FALSE(Controller().Prefab);
  EXPECT_FALSE(Scene::Current().Find("Cross"));

  Blast(Bomber(Red).Position());
  drive.Wait(8);
  EXPECT_TRUE(IsShown("PlayerRed"));
  // The one group counted is the Cross made at the start of play.
  EXPECT_EQ(Controller().HazartCount, 1) << "no wave after the end";
  EXPECT_THAT(ShownWinners(), ElementsAre(Red));
}

TEST(Bomb, ABotSetsOffForASafeSpotOnlyAMomentAfterItSeesIt) {
  Driver drive;
  StartRound(drive, "BomberGame", {.humans = 1});
  // A Ref and not a pointer: it turns empty when the group is destroyed, which is what the loop
  // below waits for.
  const Ref<Object> first = Controller().Prefab;
  ASSERT_TRUE(first);
  while (first) drive.Wait(Time::kFrame);
  // Between two waves there is no spot to make for, and it stands where it is put.
  // Where a bomb of one group stands, and no spot of any.
  const Vec2 middle{2.7f, -0.4f};
  Bomber(Blue).Require<Body>().Teleport(middle);
  drive.Wait(0.3f);
  EXPECT_LT(Length(Bomber(Blue).Position() - middle), 0.01f);
  while (Controller().Prefab == first || !Controller().Prefab) drive.Wait(Time::kFrame);
  // Measured from the frame in which the next group appears. It looks 0.1 seconds before the bot
  // may move and then half a second after, so a bot that sets off at once and one that never does
  // both fail.
  drive.Wait(BombPlayer::kMoveActivator - 0.1f);
  EXPECT_LT(Length(Bomber(Blue).Position() - middle), 0.01f) << "still waiting";
  drive.Wait(0.6f);
  EXPECT_GT(Length(Bomber(Blue).Position() - middle), 0.5f) << "on its way";
}

/// A human who runs for the nearest spot that the group leaves clear, after a moment's look, and a little off it.
void DodgeAsRed(Driver& drive, float seconds, std::uint64_t seed) {
  constexpr float kStep = 0.05f;
  // Seeded with the round's own seed, so a failing round can be played again with the same
  // reactions.
  std::mt19937 rng(static_cast<unsigned>(seed));
  std::uniform_real_distribution<float> reaction(0.25f, 0.75f), aim(-12, 12);  // seconds, degrees
  Ref<Object> group;
  float looked = 0, wait = 0, swerve = 0;
  while (Time::SinceSceneStart() < seconds && !Controller().IsGameOver() && Controller().Player[Red]) {
    // Reaction time and swerve are drawn once for each group and kept while it lasts. Drawn at
    // every step, the swerve would average out to a straight run.
    if (Controller().Prefab && Controller().Prefab != group) {
      group = Controller().Prefab;
      looked = Time::SinceSceneStart();
      wait = reaction(rng);
      swerve = aim(rng);
    }
    Vec2 tilt{0};
    // Until the look is over, and also when the group is gone, the tilt stays zero and Red stands
    // still.
    if (group && Time::SinceSceneStart() - looked >= wait) {
      const Vec2 at = Bomber(Red).Position();
      const Object* nearest = nullptr;
      for (Object* child : group->Children()) {
        if (child->Name() != "SafeSpot") continue;
        if (!nearest || Length(child->Position() - at) < Length(nearest->Position() - at)) nearest = child;
      }
      // Within 0.25 units it stops, so that it does not run to and fro across the spot. The swerve
      // is applied to the direction from where Red is now, so with at most 12 degrees it bends the
      // path but still leads there.
      if (nearest && Length(nearest->Position() - at) > 0.25f)
        tilt = Rotated(Normalized(nearest->Position() - at), swerve);
    }
    drive.Stick(Red, tilt);
    drive.Wait(kStep);
  }
}

TEST(Bomb, BotsWinInTurnAndAHumanWhoDodgesOutlastsThemSometimes) {
  constexpr float kLongest = 240;  // seconds
  PerSeat<int> wins{};
  std::vector<float> lengths;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    Driver drive({.seed = seed});
    LoadRound(drive, "BomberGame", {.mode = MatchMode::Tournament});
    ASSERT_TRUE(drive.Until("GameOverPanel", kLongest)) << "seed " << seed;
    // A tie shows no winner, so such a round counts for nobody and the wins may add up to less
    // than 20.
    for (Seat winner : ShownWinners()) ++wins[winner];
    lengths.push_back(Time::SinceSceneStart());
  }
  for (Seat bot : {Blue, Green, Yellow}) EXPECT_GT(wins[bot], 0) << NameOf(bot);
  EXPECT_LE(wins[Red], 2) << "an idle human";
  // Sorts only as far as needed to put the middle length in its place: index 10 of 20, the upper
  // of the two middle ones.
  std::ranges::nth_element(lengths, lengths.begin() + lengths.size() / 2);
  EXPECT_THAT(lengths[lengths.size() / 2], testing::AllOf(testing::Ge(20), testing::Le(90)));

  int humanWins = 0;
  PerSeat<int> dodgingWins{};
  std::vector<float> dodgingLengths;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    Driver drive({.seed = seed});
    StartRound(drive, "BomberGame", {.mode = MatchMode::Tournament});
    DodgeAsRed(drive, kLongest, seed);
    // When Red is out early, DodgeAsRed returns and the bots play the round to its end here.
    ASSERT_TRUE(drive.Until("GameOverPanel", kLongest)) << "seed " << seed;
    humanWins += ShownWinners() == std::vector{Red};
    for (Seat winner : ShownWinners()) ++dodgingWins[winner];
    dodgingLengths.push_back(Time::SinceSceneStart());
  }
  // For the record of a run: the wins of each seat and the longest round, against a human who dodges.
  for (Seat seat : kSeats) RecordProperty(std::string("dodging_wins_") + NameOf(seat), dodgingWins[seat]);
  RecordProperty("dodging_longest_s", static_cast<int>(std::ranges::max(dodgingLengths)));
  std::ranges::nth_element(dodgingLengths, dodgingLengths.begin() + dodgingLengths.size() / 2);
  RecordProperty("dodging_median_s", static_cast<int>(dodgingLengths[dodgingLengths.size() / 2]));
  // Dodging must win at least 2 of 20 rounds, but not all of them, or the bots would be no match.
  EXPECT_GT(humanWins, 1);
  EXPECT_LT(humanWins, 20);
}

}  // namespace
}  // namespace tumbrelin
