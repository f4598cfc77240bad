#pragma once

#include <optional>
#include <vector>

#include "engine/engine.h"

namespace tumbrelin {

/// Where figures can walk on a one-screen field, with its corners rounded, and stay clear of the controls and scores.
inline constexpr Bounds kWalkingField{{-7.7f, -3.9f}, {7.7f, 3.1f}};
inline constexpr float kWalkingFieldCorner = 2.2f;

inline constexpr std::string_view kWallTag = "Wall";

/// An unseen fence, tagged `kWallTag`. Its round corners also keep bots from sticking in them. Each corner is
/// `cornerSides` straight pieces, or with 0 as many as a drawn curve: fewer cost less where many parts lie against
/// them.
Object& AddArenaWalls(Scene& scene, Bounds field = kWalkingField, float cornerRadius = kWalkingFieldCorner,
                      int cornerSides = 0);

/// Rows that fill an area like a honeycomb: the first has `columns` places, the next one fewer, and so on in turn.
std::vector<Vec2> StaggeredPlaces(Bounds area, int columns, int rows);

/// The places at which things appear, one thing to a place.
class SpawnPoints {
 public:
  SpawnPoints() = default;
  explicit SpawnPoints(std::vector<Vec2> places);

  /// The number of a free point, drawn at random, which is taken from now on; nothing if all are taken.
  std::optional<int> Take();
  /// Frees a point. One that is free already stays so, once.
  void Free(int point);

  Vec2 PlaceOf(int point) const { return places_[point]; }

 private:
  std::vector<Vec2> places_;
  std::vector<int> free_;
};

}  // namespace tumbrelin
