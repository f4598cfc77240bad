#pragma once

#include "engine/engine.h"

namespace tumbrelin {

/// Pushes the bodies on its layers within its radius straight away from its middle (or, with a negative strength,
/// towards it), harder the nearer they are.
class ForceField : public Component {
 public:
  float Radius = 1;
  float Strength = 1;  ///< The force at the middle; it falls to nothing at the radius.
  LayerMask Layers = 0;

 private:
  void OnStep() override;
};

}  // namespace tumbrelin
