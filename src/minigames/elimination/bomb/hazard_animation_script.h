#pragma once

#include "engine/engine.h"

namespace tumbrelin {

/// A bomb of a group: it drops in, flashes faster and faster, and leaves a pooled blast where it stood.
class HazardAnimationScript : public Component {
 public:
  static constexpr float kLoopAfter = 0.4f;  ///< Seconds from the drop to the flashing.
  static constexpr float kSpread = 0.2f;     ///< Most seconds that a bomb goes off after its group's lifetime.

  Ref<Animator> Anim;  ///< Set by the scene; clips "HazardAnimation" and "HazardLoopAnimation".
  float LifeTime = 0;  ///< Seconds; set by its group.

  void StartHazard();

 private:
  void PlayLoop() { Anim->Play("HazardLoopAnimation"); }
  void StartExplosion();
};

}  // namespace tumbrelin
