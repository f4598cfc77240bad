#pragma once

#include "core/session/seat.h"
#include "engine/engine.h"
#include "minigames/racing/race/race_track.h"

namespace tumbrelin {

/// What the cars need of a circuit once it is built.
struct Circuit {
  PerSeat<Vec2> starts;
  PerSeat<float> headings;  // degrees
  /// The bots' way round, one list a seat: each keeps to a lane of its own.
  PerSeat<std::vector<Vec2>> nodes;
  std::optional<Vec2> teleportExit;
  float exitHeading = 0;  // degrees
};

/// Builds a circuit from its centre line: ground, road, kerbs, walls, finish, checkpoints, boosts, bridge, teleport
/// and scenery, so that picture, colliders and bot routes cannot disagree.
Circuit AddCircuit(Scene& scene, const RaceTrack& track);

}  // namespace tumbrelin
