/*
 * Fences the field, lays out staggered places and deals out numbered spawn points, whose free list
 * holds each number at most once.
 */
#include "minigames/kit/arena.h"

#include <numeric>

namespace tumbrelin {

Object& AddArenaWalls(Scene& scene, Bounds field, float cornerRadius, int cornerSides) {
  Object& walls = scene.Add("Walls").SetTag(kWallTag);
  walls.Add<Collider>(ColliderShape::Line(RoundedOutline(field, cornerRadius, cornerSides), true)).SetFriction(0);
  return walls;
}

std::vector<Vec2> StaggeredPlaces(Bounds area, int columns, int rows) {
  // The floor of 1 avoids a division by zero for a single row or column.
  const Vec2 spacing = area.Size() / Vec2(std::max(columns - 1, 1), std::max(rows - 1, 1));
  std::vector<Vec2> places;
  for (int row = 0; row < rows; ++row) {
    const int shift = row % 2;
    for (int column = 0; column < columns - shift; ++column) {
      // Three columns over a width of 8 are 4 apart: even rows stand at 0, 4 and 8, odd rows at 2
      // and 6.
      places.push_back(area.min + spacing * Vec2(column + shift / 2.f, row));
    }
  }
  return places;
}

// The size is read from places_, which is declared before free_ and so already filled; the
// parameter has been moved from.
SpawnPoints::SpawnPoints(std::vector<Vec2> places) : places_(std::move(places)), free_(places_.size()) {
  std::iota(free_.begin(), free_.end(), 0);
}

std::optional<int> SpawnPoints::Take() {
  if (free_.empty()) return {};
  const int point = Random().Pick(free_);
  // Erases by value, which removes just this point because Free lets in no duplicates.
  std::erase(free_, point);
  return point;
}

void SpawnPoints::Free(int point) {
  if (std::ranges::count(free_, point) == 0) free_.push_back(point);
}

}  // namespace tumbrelin
