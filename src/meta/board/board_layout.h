#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace tumbrelin {

enum class TileKind { Start, Plain, Keys, Bonus, Health, Hazard, Trap, Chest };

struct Tile {
  Vec2 position{0};
  TileKind kind = TileKind::Plain;
  int trapGroup = 0;            ///< From 1, on a trap.
  std::vector<int> next;        ///< The way that bots go.
  std::vector<int> neighbours;  ///< Humans may walk both ways.
};

struct ChestPlace {
  Vec2 position;  ///< Beside the road.
  int tile;
};

/// The tiles of a board and the road between them, read from data/boards.
struct BoardLayout {
  // Units.
  static constexpr float kReach = 0.9f;  ///< A piece is on a tile within this distance of its centre.
  static constexpr float kLane = 0.25f;  ///< How far to each side of the road's middle a piece may walk.

  std::vector<Tile> tiles;
  std::vector<ChestPlace> chests;
  int start = 0;
  Vec2 cemetery{0};

  static std::string FileOf(std::string_view board) { return "data/boards/" + std::string(board) + ".json"; }
  static BoardLayout Read(std::string_view board);

  int Nearest(Vec2 point) const;
  std::optional<int> TileAt(Vec2 point) const;
  float DistanceToRoad(Vec2 point) const;
  /// The neighbour of `from` on a shortest road to `to`, either way along it; `to` itself once there, and nothing if no
  /// road leads there.
  std::optional<int> StepTowards(int from, int to) const;
  /// The box round the tiles' centres.
  Bounds Extent() const;
  /// Where a step ends. One that would leave the road goes along it instead, the way that fits best, so that nobody
  /// catches on a kerb or has to hit the mouth of a fork.
  Vec2 Walk(Vec2 from, Vec2 step) const;
};

}  // namespace tumbrelin
