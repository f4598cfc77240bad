#include <gmock/gmock.h>

#include "core/session/achievement_gate.h"
#include "minigames/elimination/block/block_game_controller.h"
#include "minigames/elimination/block/block_player.h"
#include "minigames/elimination/block/floor_blocks_script.h"
#include "support/rounds.h"

namespace tumbrelin {
namespace {

using enum Seat;
using testing::ElementsAre;

BlockPlayer& Seated(Seat seat) { return PlayerOf<BlockPlayer>(seat); }
BlockGameController& Controller() { return RoundController::Current<BlockGameController>(); }
Vec2 PlaceOf(const FloorBlocksScript& tile) { return tile.Self().Position(); }

FloorBlocksScript& TileUnder(Vec2 place) {
  const auto& tiles = Controller().FloorScripts;
  return **std::ranges::min_element(
      tiles, {}, [&](const Ref<FloorBlocksScript>& tile) { return Distance(PlaceOf(*tile), place); });
}

/// A tile in the middle of the floor and its neighbour to the right.
std::pair<FloorBlocksScript&, FloorBlocksScript&> MiddlePair() {
  FloorBlocksScript& left = TileUnder(PlaceOf(*Controller().FloorScripts.front()) * 0.f);
  FloorBlocksScript& right = TileUnder(PlaceOf(left) + Vec2(0.9f, 0));
  return {left, right};
}

void Teleport(Seat seat, Vec2 place) { Seated(seat).Self().Require<Body>().Teleport(place); }

/// Runs frames until play has begun, and returns the seconds since the scene started.
float UntilPlay(Driver& drive) {
  while (!Seated(Red).IsMove) drive.Wait(Time::kFrame);
  return Time::SinceSceneStart();
}

TEST(Block, ATileStoodOnFromTheStartBreaksAtItsTimeAndTwoLastSeatsFallingTogetherTie) {
  Driver drive;
  LoadRound(drive, "BlockGame", {.humans = 2, .bots = false, .mode = MatchMode::Tournament});
  UntilPlay(drive);
  FloorBlocksScript& tile = TileUnder(Seated(Red).Self().Position());
  EXPECT_EQ(tile.i, 1) << "the step onto it at seating counts";
  EXPECT_FLOAT_EQ(tile.Health, FloorBlocksScript::kFirstStep);

  // A second of grace and then 60 health at 65 a second: 1.92 s of play, to a frame.
  drive.Wait(1.9f);
  EXPECT_FALSE(tile.IsDestroy);
  drive.Wait(2 * Time::kFrame);
  EXPECT_TRUE(tile.IsDestroy);
  EXPECT_FALSE(tile.IsHole());
  EXPECT_FALSE(Seated(Red).IsDown());

  drive.Wait(FloorBlocksScript::kHoleDelay - 2 * Time::kFrame);
  EXPECT_FALSE(tile.IsHole());
  drive.Wait(2 * Time::kFrame);
  EXPECT_TRUE(tile.IsHole());
  EXPECT_TRUE(Seated(Red).IsDown() && Seated(Blue).IsDown());
  EXPECT_EQ(Controller().Names().size(), 2u);

  ASSERT_TRUE(drive.Until("GameOverPanel", 2));
  EXPECT_THAT(ShownWinners(), testing::IsEmpty());
  EXPECT_EQ(RoundPoints(), (Points{0, 0, 0, 0}));
}

TEST(Block, StepsInTheCountdownBreakATileAtOnceAndASeatOverTwoHolesIsOutOnce) {
  Driver drive;
  drive.Set(Keys::kNoobAchieve, 2);
  LoadRound(drive, "BlockGame", {.humans = 2, .bots = false, .mode = MatchMode::Tournament});
  auto [left, right] = MiddlePair();
  const Vec2 between = (PlaceOf(left) + PlaceOf(right)) / 2.f;
  const Vec2 start = Seated(Blue).Self().Position();
  // Blue straddles both tiles three times, and stays.
  for (int step = 0; step < 3; ++step) {
    if (step > 0) Teleport(Blue, start);
    drive.Wait(2 * Time::kFrame);
    Teleport(Blue, between);
    drive.Wait(2 * Time::kFrame);
  }
  EXPECT_EQ(left.i, 3);
  EXPECT_EQ(right.i, 3);
  EXPECT_FALSE(left.IsDestroy) << "the floor is not live yet";

  UntilPlay(drive);
  drive.Wait(Time::kFrame);
  EXPECT_TRUE(left.IsDestroy && right.IsDestroy);
  // Its two mouths open in the same step, and are felt in the next.
  drive.Wait(FloorBlocksScript::kHoleDelay + Time::kFrame);
  ASSERT_TRUE(left.IsHole() && right.IsHole());
  EXPECT_TRUE(Seated(Blue).IsDown());
  EXPECT_THAT(Controller().Names(), ElementsAre(Blue));
  EXPECT_FALSE(Achievements::IsLocked(BlockGameController::kAchievement)) << "a third kind of fall";

  ASSERT_TRUE(drive.Until("GameOverPanel", 2));
  EXPECT_THAT(ShownWinners(), ElementsAre(Red));
  EXPECT_EQ(RoundPoints()[Index(Blue)], 0);

  // Red still stands on the tile it was seated on, which no longer wears.
  FloorBlocksScript& redTile = TileUnder(Seated(Red).Self().Position());
  const float health = redTile.Health;
  EXPECT_GT(health, 0);
  drive.Wait(3);
  EXPECT_EQ(redTile.Health, health);
  EXPECT_FALSE(redTile.IsDestroy);
  EXPECT_FALSE(Seated(Red).IsDown());
}

TEST(Block, ASeatThatWalksOffLeavesTheOneStillStandingThereWearingItDown) {
  Driver drive;
  LoadRound(drive, "BlockGame", {.humans = 2, .bots = false, .mode = MatchMode::Tournament});
  UntilPlay(drive);
  FloorBlocksScript& redTile = TileUnder(Seated(Red).Self().Position());
  Teleport(Blue, PlaceOf(redTile) + Vec2(0.1f, 0));
  drive.Wait(0.2f);
  EXPECT_EQ(redTile.i, 2);
  EXPECT_FLOAT_EQ(redTile.Health, FloorBlocksScript::kSecondStep);

  // Blue hops from one fresh tile to another, across the top row, and never wears one.
  const std::vector<Ref<FloorBlocksScript>>& tiles = Controller().FloorScripts;
  for (std::size_t hop = 0; hop < 6; ++hop) {
    Teleport(Blue, PlaceOf(*tiles[tiles.size() - 2 - hop]));
    drive.Wait(0.4f);
  }
  // The second of grace ran on while Red stood, and 30 health went in under half a second more.
  EXPECT_TRUE(redTile.IsHole());
  EXPECT_THAT(Controller().Names(), ElementsAre(Red));
}

/// Keeps to fresh ground as a player who watches the tints would: it hops to the least trodden tile beside it that is
/// far from the others, and never stands long.
void HopAsRed(Driver& drive, float seconds) {
  constexpr float kStep = 1.f / 30;           // seconds
  constexpr float kArrived = 0.15f;           // units
  constexpr float kNear = 0.5f, kFar = 1.3f;  // units: the tiles beside one's own
  constexpr float kEdgeShy = 0.2f;            // score a unit from the middle
  Ref<FloorBlocksScript> aim;
  for (float time = 0; time < seconds && !Controller().IsGameOver() && Controller().Player[Red]; time += kStep) {
    const Vec2 at = Seated(Red).Self().Position();
    if (!aim || aim->IsDestroy || Distance(at, PlaceOf(*aim)) < kArrived) {
      float best = 1e9f;
      for (const Ref<FloorBlocksScript>& tile : Controller().FloorScripts) {
        const float away = Distance(at, PlaceOf(*tile));
        if (away < kNear || away > kFar || tile->IsDestroy) continue;
        float crowd = 0;
        for (Seat other : {Blue, Green, Yellow}) {
          if (Controller().Player[other])
            crowd += 1 / (0.5f + Distance(PlaceOf(*tile), Seated(other).Self().Position()));
        }
        // A cracked tile only to get through: the next step breaks it. The open middle leaves more ways on.
        const float score = (tile->i >= 2 ? 10.f : tile->i * 3.f) + crowd + kEdgeShy * Length(PlaceOf(*tile));
        if (score < best) best = score, aim = tile;
      }
    }
    // Easing off near the middle of the tile, so as not to run past it.
    const float stride = Seated(Red).MoveSpeed * kStep;
    if (aim) drive.Stick(Red, ClampLength((PlaceOf(*aim) - at) / stride, 1));
    drive.Wait(kStep);
  }
}

TEST(Block, BotsWinInTurnAndAHumanWhoKeepsToFreshTilesOutlastsThemSometimes) {
  constexpr float kLongest = 240;  // seconds
  ExpectFairRounds("BlockGame", kLongest, [&](Driver& drive, std::uint64_t) { HopAsRed(drive, kLongest); });
}

}  // namespace
}  // namespace tumbrelin
