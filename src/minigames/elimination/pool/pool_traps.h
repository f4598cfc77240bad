#pragma once

#include <vector>

#include "engine/engine.h"

namespace tumbrelin {

/// A trap: spikes that rise out of a drain and hurt while they are up.
class PoolTrapScript : public Component {
 public:
  static constexpr float kArming = 0.15f;  ///< Seconds from rising to hurting.

  // Set by the scene.
  Ref<Animator> Anim;  ///< Clips "PoolTrapOn" and "PoolTrapOff".
  Ref<Collider> Col;

  void TrapOn();
  void TrapOff();
  void ColliderOff() { Col->SetEnabled(false); }
  bool IsUp() const { return Col->IsEnabled(); }
};

/// Traps that rise and sink together.
class PoolTrapGroupscript : public Component {
 public:
  std::vector<Ref<PoolTrapScript>> PoolScript;  ///< Set by the scene.

  void Activate();
  void Deactivate();
};

/// Raises one group of traps after another, at random, for as long as the scene lasts.
class PoolTrapController : public Component {
 public:
  // Seconds.
  static constexpr float kFirstWait = 2, kUpFor = 5;
  static constexpr float kRestLeast = 0.1f, kRestMost = 0.5f;

  std::vector<Ref<PoolTrapGroupscript>> GroupScript;  ///< Set by the scene.

 private:
  void OnStart() override { StartRoutine(Cycle()); }
  Routine Cycle();
  Routine Raise(PoolTrapGroupscript& group);
};

}  // namespace tumbrelin
