#pragma once

#include "core/session/seat.h"
#include "engine/engine.h"

namespace tumbrelin {

/// Sends ships of the four colours one after another along a route, from the start of the scene to its end. Each
/// ship is drawn at random, and the gap before the next is the sum of two waits drawn afresh. With a mirrored route
/// as well, each ship draws which way it goes round.
class ShipSpawner : public Component {
 public:
  PerSeat<Builder> Templates;  ///< "ShipRed" to "ShipYellow", each naming its ship so.
  std::vector<Builder> Ships;  ///< Those to choose from; the four templates join them at the start.
  Ref<Object> Path;            ///< The objects below it are the route's waypoints, in order.
  /// When set, the mirror of `Path` across the spawner's upright line: each ship draws which of the two it sails,
  /// and one that takes the mirror puts out at the mirror of the spawner's heading.
  Ref<Object> MirrorPath;
  float MirroredShare = 0;           ///< The chance that a ship takes `MirrorPath`.
  float MinValue = 0, MaxValue = 0;  // seconds, the bounds of each wait
  float startWait = 0;               // seconds before the first ship
  float spawnWait = 0, waveWait = 0;

 private:
  void OnStart() override;
  Routine SpawnWaves();
  void DrawWaits();
};

}  // namespace tumbrelin
