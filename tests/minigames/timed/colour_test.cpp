#include <gmock/gmock.h>

#include <set>

#include "minigames/timed/colour/color_game_controller.h"
#include "minigames/timed/colour/color_player.h"
#include "minigames/timed/colour/colour_tags.h"
#include "minigames/timed/colour/rockets.h"
#include "support/rounds.h"

namespace tumbrelin {
namespace {

using enum Seat;
using namespace ColourTags;

constexpr Match kAllIdle{.humans = 4, .bots = false};

ColorGameController& Game() { return RoundController::Current<ColorGameController>(); }
ColorPlayer& Painter(Seat seat) { return PlayerOf<ColorPlayer>(seat); }

void Put(Seat seat, Vec2 place) { Painter(seat).Self().Require<Body>().Teleport(place); }

std::vector<Ref<Object>> Tagged(std::string_view tag) { return Scene::Current().FindAllWithTag(tag); }

int Named(std::string_view name) {
  return static_cast<int>(
      std::ranges::count_if(Tagged(kColorBlock), [&](const Ref<Object>& b) { return b->Name() == name; }));
}

/// Walks a figure over blocks, one after another, by setting it down on each.
void WalkOver(Driver& drive, Seat seat, const std::vector<Ref<Object>>& blocks) {
  for (const Ref<Object>& block : blocks) {
    Put(seat, block->Position());
    drive.Wait(0.1f);
  }
}

/// The fresh blocks of the bottom row, from the left, clear of the figures' corners.
std::vector<Ref<Object>> FreshBlocks(int count) {
  std::vector<Ref<Object>> row;
  for (const Ref<Object>& block : Tagged(kColorBlock)) {
    if (block->Position().y < -3 && std::abs(block->Position().x) < 4 && block->Name() == "Block") row.push_back(block);
  }
  std::ranges::sort(row, {}, [](const Ref<Object>& b) { return b->Position().x; });
  row.resize(static_cast<std::size_t>(count));
  return row;
}

/// Waits up to three seconds for a colour box.
Object* AColourBox(Driver& drive) {
  for (int frame = 0; frame < 180 && Tagged(kFinish).empty(); ++frame) drive.Wait(1.f / 60);
  return Tagged(kFinish).empty() ? nullptr : &*Tagged(kFinish).front();
}

Object* Nearest(const std::vector<Ref<Object>>& things, Vec2 from) {
  Object* nearest = nullptr;
  for (const Ref<Object>& thing : things) {
    if (!nearest || Distance(thing->Position(), from) < Distance(nearest->Position(), from)) nearest = &*thing;
  }
  return nearest;
}

/// Red paints the nearest block not yet its own and, in the first level, banks at the nearest paint box once it has a
/// handful of blocks.
void HeadForBlocks(Driver& drive) {
  constexpr int kWorthBanking = 6;
  while (!Game().IsGameOver()) {
    const Vec2 from = Painter(Red).Self().Position();
    const std::string own = Game().isLevel2 ? "PlayerRed" : "RedBlock";
    Object* goal = nullptr;
    if (!Game().isLevel2 && Named(own) >= kWorthBanking) goal = Nearest(Tagged(kFinish), from);
    if (!goal) {
      std::vector<Ref<Object>> others;
      for (const Ref<Object>& block : Tagged(kColorBlock)) {
        // Not those it stands in, which it may have just banked or lost: only a block entered takes a colour.
        if (block->Name() != own && Distance(block->Position(), from) > 0.9f) others.push_back(block);
      }
      goal = Nearest(others, from);
    }
    // A thumb is never quite on an axis, and the blocks lie on a grid.
    const Vec2 way = goal ? goal->Position() - from + Vec2(0.02f, 0.03f) : Vec2(0);
    drive.Stick(Red, goal ? Normalized(way) : Vec2(0));
    drive.Wait(0.05f);
  }
}

void FireAt(Seat seat) {
  const Vec2 target = Painter(seat).Self().Position();
  Scene::Current().Spawn(
      [](Object& rocket) {
        rocket.SetName("Rocket").With<Body>(BodySettings{.type = BodyType::Kinematic}).CircleTrigger(0.25f);
        RocketScript& script = rocket.Add<RocketScript>();
        script.LifeTime = 10;
        script.Speed = 9;
      },
      target - Vec2(2, 0), 0);
}

TEST(ColourRounds, AreFairOnBothLevels) {
  for (std::string_view scene : {"ColorDash", "ColorDash2"}) {
    SCOPED_TRACE(scene);
    ExpectFairRounds(scene, 66, [](Driver& drive, std::uint64_t) { HeadForBlocks(drive); });
  }
}

TEST(ColourRounds, EndAfterAMinuteWithEveryBotScoring) {
  for (std::string_view scene : {"ColorDash", "ColorDash2"}) {
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
      SCOPED_TRACE(testing::Message() << scene << " seed " << seed);
      Driver drive({.seed = seed});
      StartRound(drive, scene);
      ASSERT_TRUE(drive.Until("GameOverPanel", 61));
      EXPECT_NEAR(Time::SinceSceneStart(), RoundController::Current().StartDelay + 60, 0.1f);
      for (Seat bot : {Blue, Green, Yellow}) EXPECT_GT(Game().ScoreOf(bot), 0) << NameOf(bot);
      EXPECT_TRUE(drive.Until("GameEndButtons", 3));
    }
  }
}

TEST(ColourBoxes, ComeOnTheirTimersAtMostThreeOfAKindOnDistinctPlacesAndNotAtAllOnTheSecondLevel) {
  Driver drive({.seed = 4});
  StartRound(drive, "ColorDash", kAllIdle);
  const float play = RoundController::Current().StartDelay;
  // Nobody takes a box: a colour box 2 s into play and then whenever its timer passes 4.3 s with fewer than three
  // standing; rocket boxes every 3.5 s likewise, and a kind that is full waits for a box to expire.
  std::vector<std::pair<std::string, float>> seen;
  std::vector<Ref<Object>> known;  // A box that is gone reads as empty, whatever comes in its memory.
  while (Time::SinceSceneStart() < play + 20) {
    drive.Wait(1.f / 60);
    std::set<std::string> places;
    for (std::string_view kind : {kFinish, kRocket}) {
      const std::vector<Ref<Object>> boxes = Tagged(kind);
      ASSERT_LE(boxes.size(), 3u) << kind;
      for (const Ref<Object>& box : boxes) {
        places.insert(box->Name());
        if (std::ranges::find(known, box) != known.end()) continue;
        known.push_back(box);
        seen.emplace_back(kind, Time::SinceSceneStart() - play);
      }
    }
    ASSERT_EQ(places.size(), Tagged(kFinish).size() + Tagged(kRocket).size());
  }
  // Each timer may lose a frame to rounding on each lap. Rocket boxes last 6 s and colour boxes 12.5 s: the fourth
  // rocket box comes on its timer, after two have gone, and the fourth colour box as soon as the first expires, its
  // timer having passed while three stood.
  const std::vector<std::pair<std::string, float>> expected{{"Finish", 2},  {"Rocket", 3.5f}, {"Finish", 4.3f},
                                                            {"Rocket", 7},  {"Finish", 8.6f}, {"Rocket", 10.5f},
                                                            {"Rocket", 14}, {"Finish", 14.5f}};
  ASSERT_GE(seen.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(seen[i].first, expected[i].first);
    EXPECT_NEAR(seen[i].second, expected[i].second, 5.f / 60);
  }

  StartRound(drive, "ColorDash2", kAllIdle);
  while (!Game().IsGameOver()) {
    drive.Wait(0.5f);
    ASSERT_TRUE(Tagged(kFinish).empty() && Tagged(kRocket).empty());
  }
}

TEST(ColourBlocks, AreClaimedAndBankedOnTheFirstLevelAndScoreAtOnceOnTheSecond) {
  Driver drive({.seed = 2});
  StartRound(drive, "ColorDash", kAllIdle);
  // Each figure has claimed the blocks that it stood on when play began.
  const int redStart = Named("RedBlock"), blueStart = Named("BlueBlock");
  ASSERT_GT(redStart, 0);
  const std::vector<Ref<Object>> blocks = FreshBlocks(5);
  WalkOver(drive, Red, blocks);
  EXPECT_EQ(Named("RedBlock"), redStart + 5);
  WalkOver(drive, Red, {blocks[0]});
  // Blue takes one of Red's before Red banks.
  WalkOver(drive, Blue, {blocks[4]});
  EXPECT_EQ(Named("RedBlock"), redStart + 4);
  EXPECT_EQ(Game().ScoreOf(Red), 0);

  Object* found = AColourBox(drive);
  ASSERT_NE(found, nullptr);
  Object& box = *found;
  const std::string place = box.Name();
  // The box comes to Red, so that Red walks onto no other block on the way.
  box.SetPosition(Painter(Red).Self().Position() + Vec2(0.7f, 0));
  drive.Wait(0.2f);
  EXPECT_EQ(Game().ScoreOf(Red), redStart + 4);
  EXPECT_EQ(Named("RedBlock"), 0);
  EXPECT_EQ(Named(kBankedBlock), redStart + 4);
  EXPECT_TRUE(std::ranges::any_of(Game().Points, [&](const Ref<Object>& p) { return p->Name() == place; }));
  EXPECT_EQ(Game().ColorBoxCount, 0);
  // A banked block is anyone's again.
  WalkOver(drive, Blue, {blocks[1]});
  EXPECT_EQ(Named("BlueBlock"), blueStart + 2);

  StartRound(drive, "ColorDash2", kAllIdle);
  const int redScore = Game().ScoreOf(Red), blueScore = Game().ScoreOf(Blue);
  ASSERT_GT(redScore, 0);
  const std::vector<Ref<Object>> row = FreshBlocks(3);
  WalkOver(drive, Red, row);
  WalkOver(drive, Red, {row[1], row[0]});
  EXPECT_EQ(Game().ScoreOf(Red), redScore + 3);
  WalkOver(drive, Blue, {row[2]});
  WalkOver(drive, Red, {row[2]});
  EXPECT_EQ(Game().ScoreOf(Red), redScore + 4);
  EXPECT_EQ(Game().ScoreOf(Blue), blueScore + 1);
}

TEST(ColourRockets, StunAFreeFigureOnceAtATimeAndBurstEitherWay) {
  Driver drive({.seed = 2});
  StartRound(drive, "ColorDash", kAllIdle);
  Put(Blue, {0, 0.6f});
  drive.Wait(0.1f);
  FireAt(Blue);
  drive.Wait(0.4f);
  EXPECT_TRUE(Painter(Blue).IsStunned());
  FireAt(Blue);
  drive.Wait(0.4f);
  EXPECT_FALSE(IsShown("Rocket"));
  // Three seconds from the first hit, not from the second, it is free again.
  drive.Wait(2.55f);
  EXPECT_FALSE(Painter(Blue).IsStunned());
  EXPECT_TRUE(Painter(Blue).IsFree());
}

TEST(ColourRoundOver, NothingPaintsBanksOrComesBackToLife) {
  Driver drive({.seed = 2});
  StartRound(drive, "ColorDash", kAllIdle);
  Put(Blue, {0, 0.6f});
  drive.Wait(0.1f);
  FireAt(Blue);
  drive.Wait(0.3f);
  ASSERT_TRUE(Painter(Blue).IsStunned());
  const std::vector<Ref<Object>> blocks = FreshBlocks(2);
  WalkOver(drive, Red, {blocks[0]});
  const int claimed = Named("RedBlock");
  ASSERT_NE(AColourBox(drive), nullptr);
  Game().GameOver();

  drive.Wait(3.5f);
  EXPECT_FALSE(Painter(Blue).IsFree());
  WalkOver(drive, Red, {blocks[1]});
  EXPECT_EQ(Named("RedBlock"), claimed);
  Object& box = *Tagged(kFinish).front();
  box.SetPosition(Painter(Red).Self().Position() + Vec2(0.7f, 0));
  drive.Wait(0.2f);
  EXPECT_EQ(Game().ScoreOf(Red), 0);
  EXPECT_FALSE(box.IsDoomed());
}

}  // namespace
}  // namespace tumbrelin
