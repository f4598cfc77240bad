/*
 * Checks the board layouts as data, without playing on them: their links, distances, starting
 * places and walkable road. Each test runs once for each layout named at the end. StepsFrom counts
 * steps by its own search, which makes it the measure for the length of loops and for the routes
 * that StepTowards gives.
 */
#include <gmock/gmock.h>
#include <set>

#include "drive/driver.h"
#include "meta/board/board_layout.h"
#include "meta/board/board_player.h"

namespace tumbrelin {
namespace {

using testing::ElementsAre;

class Layouts : public testing::TestWithParam<std::string> {
 protected:
  int Count() const { return static_cast<int>(layout_.tiles.size()); }
  Vec2 At(int tile) const { return layout_.tiles[tile].position; }

  /// Steps from one tile to every other along `links`, -1 where there is no way. The first may not lead to `avoided`.
  std::vector<int> StepsFrom(int from, std::vector<int> Tile::*links, int avoided = -1) const {
    // A breadth-first search, so the first count written for a tile is its lowest. The list grows
    // while it is read, which is why it is walked by index. A count of 0 or more also marks a tile
    // as seen.
    std::vector<int> steps(Count(), -1), queue{from};
    steps[from] = 0;
    for (std::size_t i = 0; i < queue.size(); ++i) {
      for (int next : layout_.tiles[queue[i]].*links) {
        // Only the direct link from the first tile is barred. The avoided tile may still be
        // reached by another way.
        if (steps[next] >= 0 || (i == 0 && next == avoided)) continue;
        steps[next] = steps[queue[i]] + 1;
        queue.push_back(next);
      }
    }
    return steps;
  }

  // Declared before the layout, so that it is running when the layout is read.
  Driver drive_;
  BoardLayout layout_ = BoardLayout::Read(GetParam());
};

TEST_P(Layouts, HaveForksThreeChestsSevenTrapGroupsAndEveryKindOfTile) {
  std::set<TileKind> kinds;
  std::set<int> groups, chestTiles;
  for (const Tile& tile : layout_.tiles) {
    kinds.insert(tile.kind);
    if (tile.kind == TileKind::Trap) groups.insert(tile.trapGroup);
  }
  for (const ChestPlace& chest : layout_.chests) {
    EXPECT_EQ(layout_.tiles[chest.tile].kind, TileKind::Chest);
    chestTiles.insert(chest.tile);
  }
  EXPECT_EQ(kinds.size(), 8u);
  EXPECT_THAT(groups, ElementsAre(1, 2, 3, 4, 5, 6, 7));
  // Tiles are gathered in a set, so two chests on one tile would make it too small.
  EXPECT_EQ(std::ssize(chestTiles), kChestPlaces);
  EXPECT_GE(std::ranges::count_if(layout_.tiles, [](const Tile& tile) { return tile.next.size() > 1; }), 2);
}

TEST_P(Layouts, LeadFromEveryTileToEveryOtherWithNoLoopThatOneThrowCouldClose) {
  for (int tile = 0; tile < Count(); ++tile) {
    EXPECT_THAT(StepsFrom(tile, &Tile::next), testing::Each(testing::Ge(0))) << tile;
    // With the direct link barred, the count is the rest of the loop through that link. At least
    // kDieFaces steps plus the link itself are more than one throw. A link with no other way round
    // gives -1 and fails too.
    for (int next : layout_.tiles[tile].next)
      EXPECT_GE(StepsFrom(tile, &Tile::neighbours, next)[next], kDieFaces) << tile;
  }
}

TEST_P(Layouts, KeepTilesApartAndGiveEvenTheShortestWayOverATileTimeToCount) {
  // A tile counts after a unit of walking, and the rest allows for the grain of frames and steps.
  constexpr float kLeastWay = 1.1f, kReach = BoardLayout::kReach, kLane = BoardLayout::kLane;
  for (int tile = 0; tile < Count(); ++tile) {
    // Leaves more than 0.1 between the edges of any two tiles, so no point belongs to both.
    for (int other = 0; other < tile; ++other) EXPECT_GT(Distance(At(tile), At(other)), 2 * kReach + 0.1f) << tile;
    for (int in : layout_.tiles[tile].neighbours) {
      for (int out : layout_.tiles[tile].neighbours) {
        if (in == out) continue;
        // The angle between the two roads, where a straight road gives half a turn.
        const float bend = Radians(std::abs(DeltaAngle(AngleOf(At(in) - At(tile)), AngleOf(At(out) - At(tile)))));
        // The shortest way over a tile hugs the inner kerb. Each half runs from the edge of the
        // tile to the corner where the kerbs meet. With a reach of 1 and a lane of 0.6, a straight
        // road gives 2 * 0.8 = 1.6 and a right angle only 2 * (0.8 - 0.6) = 0.4.
        const float alongTheInnerKerb = 2 * (std::sqrt(kReach * kReach - kLane * kLane) - kLane / std::tan(bend / 2));
        EXPECT_GE(alongTheInnerKerb, kLeastWay) << tile;
      }
    }
  }
}

TEST_P(Layouts, PutTheStartsAndTheCemeteryOnTiles) {
  for (Vec2 spot : kSharedSpots) EXPECT_EQ(layout_.TileAt(At(layout_.start) + spot), layout_.start);
  EXPECT_TRUE(layout_.TileAt(layout_.cemetery));
}

TEST_P(Layouts, TakeAWalkerWithEightDirectionsToEveryNeighbourAndNeverOffTheRoad) {
  for (int tile = 0; tile < Count(); ++tile) {
    for (int next : layout_.tiles[tile].neighbours) {
      // Rounds to the nearest of eight directions, so a road at 60 degrees is walked with 45. The
      // walker can be up to 22.5 degrees off, and Walk has to keep it on the road.
      const Vec2 keys = Direction(45 * std::round(AngleOf(At(next) - At(tile)) / 45));
      for (Vec2 spot : kSharedSpots) {
        Vec2 walker = At(tile) + spot;
        // At most 90 steps of 0.05, which is 4.5 units of walking.
        for (int frame = 0; frame < 90 && Distance(walker, At(next)) > 0.4f; ++frame)
          walker = layout_.Walk(walker, keys * 0.05f);
        EXPECT_LE(Distance(walker, At(next)), 0.4f) << tile << " to " << next;
        EXPECT_LE(layout_.DistanceToRoad(walker), BoardLayout::kLane + 0.001f);
      }
    }
  }
}

TEST_P(Layouts, LeadFromEveryTileToEveryChestAlongAShortestWay) {
  for (const ChestPlace& chest : layout_.chests) {
    for (int tile = 0; tile < Count(); ++tile) {
      int at = tile, steps = 0;
      // The limit on steps ends the loop even if the route runs in a circle.
      for (; at != chest.tile && steps < Count(); ++steps) {
        // Where there is no way the -1 is no neighbour of any tile, so the check below stops the
        // test before it is used as an index.
        const int next = layout_.StepTowards(at, chest.tile).value_or(-1);
        ASSERT_THAT(layout_.tiles[at].neighbours, testing::Contains(next)) << tile;
        at = next;
      }
      EXPECT_EQ(steps, StepsFrom(tile, &Tile::neighbours)[chest.tile]) << tile;
    }
    // A walker that has arrived is told to stay where it is.
    EXPECT_EQ(layout_.StepTowards(chest.tile, chest.tile), chest.tile);
  }
}

INSTANTIATE_TEST_SUITE_P(, Layouts, testing::Values("island", "peaks"), [](const auto& info) { return info.param; });

}  // namespace

}  // namespace tumbrelin
