/*
 * Loads the platform round through a Driver that moves time on frame by frame, then checks the
 * floor of numbered blocks, the falls, the hammer blows, the achievements and the steering. The
 * helpers look up the controller, the floor and the seats afresh at each call, so a round must be
 * loaded before they are used. Timed tests put seats in place by teleport, wait for a tick and
 * measure from it, since ticks drive the countdown on the blocks. The last tests play whole
 * rounds, with a scripted human or with random input, and look at the outcome and at where the
 * seats stand.
 */
#include <gmock/gmock.h>

#include "core/session/achievement_gate.h"
#include "engine/input/input_feed.h"
#include "minigames/elimination/platform/platform_achieve_counter.h"
#include "minigames/elimination/platform/platform_game_block_script.h"
#include "minigames/elimination/platform/platform_game_controller.h"
#include "minigames/elimination/platform/platform_group_script.h"
#include "minigames/elimination/platform/platform_player.h"
#include "support/rounds.h"

namespace tumbrelin {
namespace {

using enum Seat;
using testing::ElementsAre;
using Block = PlatformGameBlockScript;

PlatformPlayer& Seated(Seat seat) { return PlayerOf<PlatformPlayer>(seat); }
PlatformGameController& Controller() { return RoundController::Current<PlatformGameController>(); }
PlatformGroupScript& Floor() { return *Controller().PlatformScript; }
Vec2 PlaceOf(const Block& block) { return block.Self().Position(); }
Vec2 PlaceOf(Seat seat) { return Seated(seat).Self().Position(); }

// Takes the block whose centre is nearest, so a place on a seam or off the floor still gives a
// block. The list must not be empty, because the result of the search is dereferenced at once.
Block& BlockUnder(Vec2 place) {
  const auto& blocks = Floor().BlockScripts;
  return **std::ranges::min_element(blocks, {},
                                    [&](const Ref<Block>& block) { return Distance(PlaceOf(*block), place); });
}

void Teleport(Seat seat, Vec2 place) { Seated(seat).Self().Require<Body>().Teleport(place); }

/// Runs frames until the floor has ticked once more, and returns the seconds since the scene started.
float UntilTick(Driver& drive) {
  // The count is compared once a frame, so the time returned is that of the frame in which the new
  // tick was seen, not of the tick's exact moment.
  const int ticks = Floor().Ticks();
  while (Floor().Ticks() == ticks) drive.Wait(Time::kFrame);
  return Time::SinceSceneStart();
}

/// A block that no tick soon opens, as far as may be from `away`, for a seat that must keep out of the way.
Block& SafeBlock(Vec2 away) {
  const auto& blocks = Floor().BlockScripts;
  return **std::ranges::max_element(blocks, {}, [&](const Ref<Block>& block) {
    // The bonus of 100 outweighs the distances on the floor: a quiet block at 3 or more that lies
    // 2 units off scores 102, one at 1 that lies 6 units off scores 6. If no block earns the
    // bonus, the farthest one is returned, so the result is a best choice and no promise.
    return (block->MyNum >= 3 && !block->ChildObject->IsActive() ? 100.f : 0.f) + Distance(PlaceOf(*block), away);
  });
}

// The tick frame: a wait may run out in the frame after the one that the seconds fall in, and a trigger is felt at the
// next physics step, which may be two frames on.
constexpr float kFrameSlack = Time::kFrame * 1.01f;
constexpr float kTriggerSlack = 3 * Time::kFrame;
// Half the side of a block. It turns block centres into the floor's outer edge in the last test.
constexpr float kHalfBlock = 1.25f / 2;  // units

TEST(Platform, TheFloorTicksQuickerForTenTicksAndABlockOpensAndClosesOnTime) {
  Driver drive;
  LoadRound(drive, "PlatformGame", {.humans = 4, .bots = false});
  ASSERT_EQ(Floor().Ticks(), 1) << "the first tick comes as the scene starts";
  // The first tick came during loading, before UntilTick could see it, so its time is entered by
  // hand as 0.
  std::vector<float> ticks{0};
  for (const Ref<Block>& block : Floor().BlockScripts) {
    // The bounds lie one below the constants because the first tick has already counted the blocks
    // down by one.
    EXPECT_THAT(block->MyNum, testing::AllOf(testing::Ge(Block::kFirstLeast - 1), testing::Le(Block::kFirstMost - 1)));
  }
  while (ticks.size() < 13) ticks.push_back(UntilTick(drive));
  // Thirteen tick times give twelve gaps. They shrink by 0.2 s from 3.3 to 1.5 and then hold,
  // which the last three equal values check. By these numbers the fourth tick falls at 3.3 + 3.1 +
  // 2.9 = 9.3 s.
  const float gaps[] = {3.3f, 3.1f, 2.9f, 2.7f, 2.5f, 2.3f, 2.1f, 1.9f, 1.7f, 1.5f, 1.5f, 1.5f};
  for (std::size_t i = 0; i < std::size(gaps); ++i) {
    // Neighbouring times are compared, not times since the start, so the rounding to frames does
    // not add up over the ticks.
    EXPECT_NEAR(ticks[i + 1] - ticks[i], gaps[i], kFrameSlack) << "after tick " << i + 1;
  }
}

TEST(Platform, ABlockAtZeroWarnsOpensUnderASeatAndClosesUnderItsNextNumber) {
  Driver drive;
  LoadRound(drive, "PlatformGame", {.humans = 2, .bots = false, .mode = MatchMode::Tournament});
  UntilTick(drive);
  // Wait for a tick after which some block stands at 1, far enough from Red's own.
  Block* next = nullptr;
  // The search runs right after a tick, so a block found at 1 has a whole gap before the tick that
  // takes it to zero. The distance of 3 units keeps Red's own block out of the choice.
  while (!next) {
    UntilTick(drive);
    for (const Ref<Block>& block : Floor().BlockScripts) {
      if (block->MyNum == 1 && Distance(PlaceOf(*block), PlaceOf(Red)) > 3) next = &*block;
    }
  }
  Teleport(Red, PlaceOf(SafeBlock(PlaceOf(*next))));
  // With a half side of 0.625, an offset of 0.55 leaves Blue's centre 0.075 units inside the edge,
  // so this also checks that a seat near the border falls.
  Teleport(Blue, PlaceOf(*next) + Vec2(0.55f, 0.3f));  // its middle just on the block, by a corner

  const float tick = UntilTick(drive);
  // The next number is drawn at the tick itself, while its digits stay hidden until kShowAt, so it
  // can be checked before the block has even opened.
  EXPECT_THAT(next->MyNum, testing::AllOf(testing::Ge(Block::kNextLeast), testing::Le(Block::kNextMost)));
  EXPECT_TRUE(next->ChildObject->IsActive()) << "the warning shows at once";
  EXPECT_FALSE(next->DigitsObject->IsActive());
  // Waits up to a moment counted from the tick, not for a span, so frames overrun by one wait are
  // not carried into the next. Calls must go forward in time, or the wait would come out negative.
  const auto waitUntil = [&](float after) { drive.Wait(tick + after - Time::SinceSceneStart()); };

  waitUntil(Block::kOpenAt - Time::kFrame);
  EXPECT_FALSE(next->IsOpen());
  EXPECT_FALSE(Seated(Blue).IsDown());
  waitUntil(Block::kOpenAt + kFrameSlack);
  EXPECT_TRUE(next->IsOpen());
  // Both slacks are added: the block may open a frame late, and the fall is felt up to three
  // frames after that.
  waitUntil(Block::kOpenAt + kFrameSlack + kTriggerSlack);
  EXPECT_TRUE(Seated(Blue).IsDown());
  EXPECT_THAT(Controller().Names(), ElementsAre(Blue));

  // Blue's fall has left a single seat, yet the block is expected to finish its cycle and close on
  // time.
  waitUntil(Block::kCloseAt - Time::kFrame);
  EXPECT_TRUE(next->IsOpen());
  waitUntil(Block::kCloseAt + kFrameSlack);
  EXPECT_FALSE(next->IsOpen());
  EXPECT_FALSE(next->ChildObject->IsActive());
  EXPECT_FALSE(next->DigitsObject->IsActive()) << "the new number shows a little later";
  waitUntil(Block::kShowAt + kFrameSlack);
  EXPECT_TRUE(next->DigitsObject->IsActive());
  EXPECT_EQ(next->MySprite->GetPicture().Name(), "platform/num" + std::to_string(next->MyNum));
}

TEST(Platform, ASeatOverTwoOpeningBlocksIsOutOnceAndTwoLastSeatsFallingTogetherTie) {
  Driver drive;
  // Starts the count from 0, so that the 1 read after the falls comes from this round.
  drive.Set(Keys::kNoobAchieve, 0);
  LoadRound(drive, "PlatformGame", {.humans = 2, .bots = false, .mode = MatchMode::Tournament});
  UntilTick(drive);
  // With the gaps that the first test expects, 3.1 s lie between the second and third ticks, so
  // this leaves about 1.6 s to set the scene before the next one.
  drive.Wait(1.5f);
  // Blue on the seam between two blocks, Red in the middle of a third; all three open at the next tick.
  Block& left = BlockUnder({0, 0});
  // 1.25 units is one block side, so this is the neighbour on the right. The third block lies two
  // sides to the left, which leaves one block between Red's and the pair under Blue.
  Block& right = BlockUnder(PlaceOf(left) + Vec2(1.25f, 0));
  Block& third = BlockUnder(PlaceOf(left) + Vec2(-2.5f, 0));
  // A block at 1 reaches zero on the coming tick, so the three open together whatever numbers they
  // had drawn.
  for (Block* block : {&left, &right, &third}) block->MyNum = 1;
  Teleport(Blue, (PlaceOf(left) + PlaceOf(right)) / 2.f);
  Teleport(Red, PlaceOf(third));

  UntilTick(drive);
  drive.Wait(Block::kOpenAt + kFrameSlack + kTriggerSlack);
  EXPECT_TRUE(Seated(Red).IsDown() && Seated(Blue).IsDown());
  // The order is left open, because both seats fall at about the same moment.
  EXPECT_THAT(Controller().Names(), testing::UnorderedElementsAre(Red, Blue));
  EXPECT_EQ(drive.Get(Keys::kNoobAchieve), 1) << "one kind of fall, counted once";

  ASSERT_TRUE(drive.Until("GameOverPanel", 2));
  EXPECT_THAT(ShownWinners(), testing::IsEmpty());
  // With no seat left standing there is no winner, and nobody scores.
  EXPECT_EQ(RoundPoints(), (Points{0, 0, 0, 0}));
}

TEST(Platform, OnceTheRoundIsOverTheNumbersStayTheTickIsSilentAndNobodyFallsOrMoves) {
  Driver drive;
  LoadRound(drive, "PlatformGame", {.humans = 2, .bots = false, .mode = MatchMode::Tournament});
  UntilTick(drive);
  drive.Wait(1.5f);
  Block& pit = BlockUnder({0, 0});
  pit.MyNum = 1;
  Teleport(Blue, PlaceOf(pit));
  // Red must outlast this tick, since the round ends with Red as winner once Blue has fallen.
  Teleport(Red, PlaceOf(SafeBlock(PlaceOf(pit))));
  UntilTick(drive);
  ASSERT_TRUE(drive.Until("GameOverPanel", 2));
  EXPECT_THAT(ShownWinners(), ElementsAre(Red));
  EXPECT_EQ(RoundPoints(), (Points{3, 0, 0, 0}));

  // Blue's block is still open: Red, put on it, stays up.
  ASSERT_TRUE(pit.IsOpen());
  // This shows something only while the pit is open, hence the assertion before it: on a closed
  // block Red would stay up anyway.
  Teleport(Red, PlaceOf(pit));
  drive.Wait(0.3f);
  EXPECT_FALSE(Seated(Red).IsDown());
  // Exact equality is meant: Red must not have moved at all since the teleport.
  EXPECT_EQ(PlaceOf(Red), PlaceOf(pit));

  std::vector<int> numbers;
  for (const Ref<Block>& block : Floor().BlockScripts) numbers.push_back(block->MyNum);
  const int ticks = Floor().Ticks();
  // Longer than the widest gap of 3.3 s, so at least one tick falls within it.
  drive.Wait(5);
  EXPECT_GT(Floor().Ticks(), ticks);
  // The tick goes on counting after the end and is silenced through the volume, so the count and
  // the sound are checked apart.
  EXPECT_EQ(Floor().CkickSource->Volume, 0);
  EXPECT_FALSE(pit.IsOpen()) << "a block that was opening closes";
  for (std::size_t i = 0; i < numbers.size(); ++i) EXPECT_EQ(Floor().BlockScripts[i]->MyNum, numbers[i]);
}

TEST(Platform, TwoBlowsInOneStepDazeABotOnceAndItWakesAfterItsTime) {
  Driver drive;
  LoadRound(drive, "PlatformGame");
  // Waits out the start delay and one frame more, so that play has begun before the figures are
  // moved.
  drive.Wait(RoundController::Current().StartDelay + Time::kFrame);
  PlatformPlayer& blue = Seated(Blue);
  PlatformPlayer& red = Seated(Red);
  PlatformPlayer& yellow = Seated(Yellow);
  Teleport(Red, {-2, 0});
  Teleport(Yellow, {2, 0});
  Teleport(Blue, {0, 0});
  // Red on the left faces right and Yellow on the right faces left, so Blue stands between two
  // hammers.
  red.Self().SetRotation(0);
  yellow.Self().SetRotation(180);
  drive.Wait(Time::kFrame);
  red.HammerHead->SetPosition({0, 0});
  yellow.HammerHead->SetPosition({0, 0});
  // Both heads are switched on with no frame in between, so that their blows land in the same
  // step. Two separate steps would not test that the second blow is ignored.
  red.HammerHead->SetActive(true);
  yellow.HammerHead->SetActive(true);
  drive.Wait(3 * Time::kFrame);
  red.HammerHead->SetActive(false);
  yellow.HammerHead->SetActive(false);
  EXPECT_TRUE(blue.IsStunned());
  EXPECT_FALSE(red.IsStunned() || yellow.IsStunned()) << "a hammer leaves its owner alone";
  EXPECT_EQ(Scene::Current().Find("DizzyCounter")->Require<PlatformAchieveCounter>().CurCount, 1);

  // Three frames have passed since the heads went on, so this wait ends four frames short of the
  // full time. The six frames after it end two frames past it, which pins the waking between the
  // two.
  drive.Wait(PlatformPlayer::kDizzyTime - 4 * Time::kFrame - kTriggerSlack);
  EXPECT_TRUE(blue.IsStunned());
  drive.Wait(2 * kTriggerSlack);
  EXPECT_FALSE(blue.IsStunned());
}

TEST(Platform, TheSeventhBotLeftDizzyInASoloRoundUnlocksTheAchievement) {
  Driver drive;
  StartRound(drive, "PlatformGame");
  PlatformPlayer& red = Seated(Red);
  // Red's hammer lands on one bot after another, and the bots strike each other too: every daze counts.
  int dazed = 0;
  PerSeat<bool> wasDizzy{};
  while (dazed < 8 && Time::SinceSceneStart() < 40 && !Controller().IsGameOver()) {
    // The head goes off at the start of each pass and on again further down, so each blow is a
    // fresh one. The check on IsActive below then gives it to the first waking bot only.
    red.HammerHead->SetActive(false);
    for (Seat bot : {Blue, Green, Yellow}) {
      if (!Controller().Player[bot]) continue;
      const bool dizzy = Seated(bot).IsStunned();
      // Counts a daze on the frame in which it begins: a bot dizzy for 100 frames adds 1, not 100.
      dazed += dizzy && !wasDizzy[bot];
      wasDizzy[bot] = dizzy;
      if (!dizzy && !red.HammerHead->IsActive()) {
        Teleport(bot, PlaceOf(SafeBlock(PlaceOf(Red))));
        // No frame passes between the two calls of SafeBlock, so the bot and the hammer head get
        // the same block.
        red.HammerHead->SetPosition(PlaceOf(SafeBlock(PlaceOf(Red))));
        red.HammerHead->SetActive(true);
      }
    }
    // Compared on each pass, so an achievement that unlocks at the sixth daze fails as surely as
    // one that is still locked after the seventh.
    ASSERT_EQ(Achievements::IsLocked(PlatformAchieveCounter::kAchievement), dazed < 7) << dazed << " dazed";
    drive.Wait(Time::kFrame);
  }
  // The loop may also end through the time limit or the end of the round, so the count is checked
  // again here.
  EXPECT_GE(dazed, 7);
}

TEST(Platform, EveryKeySteersAndLettingGoOfItSwings) {
  Driver drive;
  StartRound(drive, "PlatformGame", {.humans = 2, .bots = false});
  const Vec2 red = PlaceOf(Red);
  // The keys go right, up, left and down, so four equal walks close a square.
  const std::pair<KeyCode, Vec2> keys[] = {
      {KeyCode::D, {1, 0}}, {KeyCode::W, {0, 1}}, {KeyCode::A, {-1, 0}}, {KeyCode::S, {0, -1}}};
  for (const auto& [key, way] : keys) {
    const Vec2 from = PlaceOf(Red);
    InputFeed::KeyDown(key);
    drive.Wait(0.25f);
    InputFeed::KeyUp(key);
    EXPECT_GT(glm::dot(PlaceOf(Red) - from, way), 0.5f) << "key " << static_cast<int>(key);
    drive.Wait(Time::kFrame);
    EXPECT_TRUE(Seated(Red).IsHit) << "key " << static_cast<int>(key);
    drive.Wait(1);
  }
  EXPECT_LT(Distance(PlaceOf(Red), red), 0.5f) << "round a square, back where it began";
}

/// A player who watches the numbers: it steps to the neighbouring block (or stays) whose number runs out last, away
/// from the bots, and never onto one that warns or is open.
void DodgeAsRed(Driver& drive, float seconds) {
  constexpr float kStep = 1.f / 30;   // seconds
  // A little more than the block side of 1.25 and less than the diagonal of about 1.77, so from
  // the middle of a block the choice is that block and its four side neighbours.
  constexpr float kNeighbour = 1.3f;  // units
  Ref<Block> aim;
  for (float time = 0; time < seconds && !Controller().IsGameOver() && Controller().Player[Red]; time += kStep) {
    const Vec2 at = PlaceOf(Red);
    float best = -1e9f;
    for (const Ref<Block>& block : Floor().BlockScripts) {
      const float away = Distance(at, PlaceOf(*block));
      if (away > kNeighbour || block->ChildObject->IsActive()) continue;
      // A block at 5 one unit away scores 4.7. A bot 0.5 units from its centre takes off 2 / (0.5
      // + 0.5) = 2, which leaves 2.7, still better than a 2 underfoot with no bot near. The 0.5
      // keeps the division finite when a bot stands on the centre.
      float score = static_cast<float>(block->MyNum) - 0.3f * away;
      for (Seat bot : {Blue, Green, Yellow}) {
        if (Controller().Player[bot]) score -= 2 / (0.5f + Distance(PlaceOf(*block), PlaceOf(bot)));
      }
      if (score > best) best = score, aim = block;
    }
    const float stride = Seated(Red).MoveSpeed * kStep;
    // The aim is kept from the step before when no block qualifies. It is null only until a first
    // one has been found, and then Red stands still.
    const Vec2 way = aim ? PlaceOf(*aim) - at : Vec2(0);
    if (Length(way) > 0.05f) {
      // A full push beyond one stride and a partial one within it, so Red does not overshoot. At a
      // speed of 3 the stride is 0.1 units, and 0.06 units to go give a push of 0.6.
      drive.Stick(Red, ClampLength(way / stride, 1));
    } else {
      drive.Release(Red);
    }
    drive.Wait(kStep);
  }
}

TEST(Platform, BotsWinInTurnAndAHumanWhoWatchesTheNumbersOutlastsThemSometimes) {
  constexpr float kLongest = 240;  // seconds
  // The seed is ignored because this player draws nothing at random.
  ExpectFairRounds("PlatformGame", kLongest, [&](Driver& drive, std::uint64_t) { DodgeAsRed(drive, kLongest); });
}

TEST(Platform, NobodyLeavesTheFloorWhateverThePlayersDo) {
  for (std::uint64_t seed = 1; seed <= 4; ++seed) {
    Driver drive({.seed = seed});
    StartRound(drive, "PlatformGame", {.humans = 2});
    drive.Monkey(MonkeyMode::Seats);
    const auto& blocks = Floor().BlockScripts;
    // Starts as a single point on the first block and grows by half a block around each centre, so
    // the bounds follow the floor as it is laid out in the scene.
    Bounds inside = Bounds::Around(PlaceOf(*blocks.front()), Vec2(0));
    for (const Ref<Block>& block : blocks) {
      inside.min = glm::min(inside.min, PlaceOf(*block) - Vec2(kHalfBlock));
      inside.max = glm::max(inside.max, PlaceOf(*block) + Vec2(kHalfBlock));
    }
    while (!Controller().IsGameOver() && Time::SinceSceneStart() < 90) {
      drive.Wait(Time::kFrame);
      for (Seat seat : Controller().Players()) {
        ASSERT_TRUE(inside.Contains(PlaceOf(seat))) << NameOf(seat) << " seed " << seed;
      }
    }
  }
}

}  // namespace
}  // namespace tumbrelin
