#pragma once

#include "engine/engine.h"

namespace tumbrelin {

class FunPlayer;

/// A vehicle's respawner: it takes a vehicle that has fallen into the water off the course and, a moment later, puts
/// it back at the last line it scored, or at its start. It stands apart from its vehicle and is never switched off.
class FunPlayerController : public Component {
 public:
  static constexpr float kSpawnDelay = 0.7f;  // seconds away, after the splash

  /// A bot's node to drive to on its return.
  int CurNode = 0;
  /// The start place and heading (degrees).
  Vec2 FirstPosition{0};
  float FirstHeading = 0;
  /// The last scoring line crossed; empty at first.
  Ref<Object> CheckPoint;
  Ref<FunPlayer> MyPlayer;
  Builder StarEffect;
  Ref<AudioSource> Source;

  /// The vehicle has splashed into the water.
  void PlayerOff();

 private:
  void SpawnPlayer();
};

}  // namespace tumbrelin
