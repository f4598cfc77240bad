#pragma once

#include "engine/engine.h"

namespace tumbrelin {

/// A hole that opens in the ground, lets a zombie climb out, and closes again.
class GrounHoleScript : public Component {
 public:
  // Seconds.
  static constexpr float kClimbOut = 0.55f;  ///< From the opening to the zombie.
  static constexpr float kStaysOpen = 1.5f;  ///< From the zombie to the closing.
  static constexpr float kCloses = 1;

  Builder ZombiePrefab;
  Ref<Animator> Anim;  ///< With "GroundHoleStartAnimation" and "GroundHoleEndAnimation".

  void WaitScale();

 private:
  void OnStart() override { WaitScale(); }
};

}  // namespace tumbrelin
