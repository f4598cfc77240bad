/*
 * Plays village rounds through a Driver and checks the cutting of grass tiles, the suns hidden in
 * them and the end of the round. A mower is teleported onto a tile with its stick held, because a
 * blade at rest cuts nothing; then score, tile and count are read back. Throughout, AllGrassCount
 * has to agree with the tiles still uncut, since the round ends when the last one goes. MowAllBut
 * brings that end close, and MowAsRed plays Red by stick for a whole round.
 */
#include <gmock/gmock.h>

#include "minigames/timed/village/sun_prefab_script.h"
#include "minigames/timed/village/village_game_controller.h"
#include "minigames/timed/village/village_grass_script.h"
#include "minigames/timed/village/village_player.h"
#include "support/rounds.h"

namespace tumbrelin {
namespace {

using enum Seat;

VillageGameController& Game() { return RoundController::Current<VillageGameController>(); }
Object& Mower(Seat seat) { return PlayerOf<VillagePlayer>(seat).Self(); }
// Unlike a move that waits, this lets no time pass, so two mowers can be placed within the same
// step. The caller has to wait before checking.
void Put(Seat seat, Vec2 place) { Mower(seat).Require<Body>().Teleport(place); }

std::vector<VillageGrassScript*> Uncut() {
  std::vector<VillageGrassScript*> tiles;
  for (const Ref<VillageGrassScript>& tile : Game().GrassList) {
    if (tile->IsActive) tiles.push_back(&*tile);
  }
  return tiles;
}

// Needs at least one uncut tile, as the result is dereferenced without a test.
VillageGrassScript& NearestUncut(Vec2 from) {
  VillageGrassScript* nearest = nullptr;
  for (VillageGrassScript* tile : Uncut()) {
    if (!nearest || Distance(tile->Self().Position(), from) < Distance(nearest->Self().Position(), from)) {
      nearest = tile;
    }
  }
  return *nearest;
}

/// Cuts every tile but those given, as if a seat of no account had mown them.
void MowAllBut(std::initializer_list<const VillageGrassScript*> kept) {
  for (VillageGrassScript* tile : Uncut()) {
    if (std::ranges::count(kept, tile) > 0) continue;
    // The sun goes first, so that the cut lets none out.
    tile->IsHaveSun = false;
    tile->RemoveGrass();
    // The count is kept apart from the tiles and has to be lowered once for each cut.
    Game().RemoveGrassCount();
  }
}

/// Red steers for the nearest uncut tile until the round ends.
void MowAsRed(Driver& drive) {
  // Cutting the last tile ends the round, so while this holds there is still a tile for
  // NearestUncut to find.
  while (!Game().IsGameOver()) {
    const Vec2 at = Mower(Red).Position();
    Vec2 way = NearestUncut(at).Self().Position() - at;
    // Keeps both axes off zero. With Red right on a tile's heart, (0, 0) becomes (0.01, 0.01),
    // which normalises to about (0.71, 0.71) and gives the blade a movement to cut with.
    if (way.x == 0) way.x = 0.01f;
    if (way.y == 0) way.y = 0.01f;
    drive.Stick(Red, Normalized(way));
    drive.Wait(0.05f);
  }
}

TEST(Village, FiftyTilesHideASunAndOnlyATileWithOneScoresFiveAtTheCut) {
  Driver drive({.seed = 3});
  StartRound(drive, "VillageGame", {.humans = 2, .bots = false});
  EXPECT_GE(Game().GrassList.size(), 50u);
  EXPECT_EQ(std::ranges::count_if(Game().GrassList, [](const auto& tile) { return tile->IsHaveSun; }), 50);
  EXPECT_EQ(Game().AllGrassCount, static_cast<int>(Game().GrassList.size()));

  const auto sunny = std::ranges::find_if(Game().GrassList, [](const auto& tile) { return tile->IsHaveSun; });
  const auto plain = std::ranges::find_if(Game().GrassList, [](const auto& tile) { return !tile->IsHaveSun; });
  drive.Stick(Red, {0.7f, 0.7f});
  drive.Wait(0.1f);
  // Read after the mower has set off, so that tiles cut on the way do not count as gain.
  const int before = Game().ScoreOf(Red);
  const int uncut = Game().AllGrassCount;
  Put(Red, (*plain)->Self().Position());
  drive.Wait(0.1f);
  EXPECT_FALSE((*plain)->IsActive);
  EXPECT_EQ(Game().ScoreOf(Red), before) << "a tile without a sun";
  Put(Red, (*sunny)->Self().Position());
  drive.Wait(0.1f);
  EXPECT_EQ(Game().ScoreOf(Red), before + 5) << "counted at the cut, before the sun flies";
  EXPECT_LT(Game().AllGrassCount, uncut);
}

TEST(Village, TwoBladesInOneTileInOneStepCutItOnce) {
  Driver drive;
  StartRound(drive, "VillageGame", {.humans = 2, .bots = false});
  drive.Stick(Red, {0.7f, 0.7f});
  drive.Stick(Blue, {-0.7f, 0.7f});
  drive.Wait(0.2f);
  VillageGrassScript& tile = NearestUncut({0, -0.4f});
  // Leaves one sun in the whole field, so that neighbouring tiles cut in passing cannot add to
  // either score.
  for (const Ref<VillageGrassScript>& other : Game().GrassList) other->IsHaveSun = &*other == &tile;
  const int red = Game().ScoreOf(Red), blue = Game().ScoreOf(Blue);
  // Both at once, so that both blades enter it in the same step; the mowers pass through each other, else they push
  // each other off the tile's heart before the blades reach it.
  for (Seat seat : {Red, Blue}) {
    Mower(seat).Require<Collider>().SetEnabled(false);
    Put(seat, tile.Self().Position());
  }
  drive.Wait(0.1f);
  ASSERT_FALSE(tile.IsActive);
  // Either seat may get the five, so the gains are added up; a tile cut twice would give 10.
  EXPECT_EQ(Game().ScoreOf(Red) + Game().ScoreOf(Blue) - red - blue, 5);
  // A second cut of the same tile would bring the count below the number of tiles left.
  EXPECT_EQ(Game().AllGrassCount, static_cast<int>(Uncut().size()));
}

TEST(Village, AMowerThatSetsOffFromATilesHeartCutsThatTile) {
  Driver drive;
  StartRound(drive, "VillageGame", {.humans = 2, .bots = false});
  VillageGrassScript& tile = NearestUncut({0, -0.4f});
  Put(Red, tile.Self().Position());
  drive.Wait(0.2f);
  ASSERT_TRUE(tile.IsActive) << "a blade at rest cuts nothing";
  // Even this slight tilt has to count as moving, though the blade was already inside the tile and
  // does not enter it anew.
  drive.Stick(Red, {0.01f, 0.01f});
  drive.Wait(0.05f);
  EXPECT_FALSE(tile.IsActive);
  EXPECT_EQ(Game().AllGrassCount, static_cast<int>(Uncut().size()));
}

TEST(Village, CuttingTheLastTileEndsTheRoundAtOnceAndTheClockKeepsItsSeconds) {
  Driver drive;
  StartRound(drive, "VillageGame", {.humans = 2, .bots = false, .mode = MatchMode::Tournament});
  VillageGrassScript& last = NearestUncut(Mower(Red).Position());
  // Gives Red the five points that make it the winner; a last tile without a sun would end the
  // round level.
  last.IsHaveSun = true;
  MowAllBut({&last});
  // Shows that one standing tile keeps the round going.
  drive.Wait(0.2f);
  ASSERT_FALSE(Game().IsGameOver());
  drive.Stick(Red, {0.7f, 0.7f});
  drive.Wait(0.1f);
  Put(Red, last.Self().Position());
  drive.Wait(0.1f);
  EXPECT_TRUE(Game().IsGameOver());
  EXPECT_GT(Game().Clock.time, 55);
  // The board shows whole seconds cut off, not rounded: 59.7 left reads "59".
  EXPECT_EQ(Game().Board->TimerText->Value(), std::to_string(static_cast<int>(Game().Clock.time)));
  EXPECT_EQ(RoundPoints(), (Points{3, 0, 0, 0}));
}

TEST(Village, ARoundInWhichNoSunIsCutIsATie) {
  Driver drive;
  StartRound(drive, "VillageGame", {.humans = 2, .bots = false, .mode = MatchMode::Tournament});
  // Nobody steers and there are no bots, so no grass is cut and the clock has to run out.
  ASSERT_TRUE(drive.Until("GameOverPanel", 62));
  EXPECT_TRUE(IsShown("GameOverTie"));
  EXPECT_EQ(RoundPoints(), Points{});
}

TEST(Village, OnceTheRoundIsOverNothingMovesOrScores) {
  Driver drive;
  StartRound(drive, "VillageGame", {.humans = 2, .bots = false});
  VillageGrassScript& last = NearestUncut(Mower(Red).Position());
  last.IsHaveSun = true;
  MowAllBut({&last});
  drive.Stick(Red, {0.7f, 0.7f});
  drive.Wait(0.1f);
  Put(Red, last.Self().Position());
  drive.Wait(0.1f);
  ASSERT_TRUE(Game().IsGameOver());
  const int score = Game().ScoreOf(Red);
  // Out of the way of the sun, which would otherwise come out right under it.
  Put(Red, last.Self().Position() + Vec2(3, 0));

  // Gives the sun time to come out after the cut that ended the round.
  drive.Wait(1.5f);
  const std::vector<Ref<Object>> suns = Scene::Current().FindAllWithTag("Ball");
  ASSERT_EQ(suns.size(), 1u) << "let out after the cut, but it stays";
  const Vec2 sun = suns.front()->Position(), mower = Mower(Red).Position();
  drive.Wait(1);
  EXPECT_EQ(suns.front()->Position(), sun);
  EXPECT_EQ(Mower(Red).Position(), mower);
  EXPECT_EQ(Game().ScoreOf(Red), score);
}

TEST(VillageRounds, ThreeBotsLeaveGrassStandingWhenTheClockRunsOutAndEachOfThemScores) {
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    Driver drive({.seed = seed});
    StartRound(drive, "VillageGame");
    ASSERT_TRUE(drive.Until("GameOverPanel", 65));
    // Cutting everything would also bring up the panel, so grass left over is the proof that the
    // clock ended the round.
    EXPECT_GT(Game().AllGrassCount, 0) << "the round ran its whole clock, not " << Time::SinceSceneStart() << " s";
    for (Seat bot : {Blue, Green, Yellow}) EXPECT_GT(Game().ScoreOf(bot), 0) << NameOf(bot);
  }
}

TEST(VillageRounds, BotsWinSomeAHumanWhoHeadsForTheGrassSometimesAndAnIdleOneHardly) {
  ExpectFairRounds("VillageGame", 65, [](Driver& drive, std::uint64_t) { MowAsRed(drive); });
}

}  // namespace
}  // namespace tumbrelin
