#pragma once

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

}  // namespace tumbrelin
