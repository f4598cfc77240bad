#pragma once

#include "engine/engine.h"

namespace tumbrelin {

/// Moves a car that drives into an area tagged "Teleport" to the circuit's one exit, facing on along the road, with
/// its trails cut so that they do not streak across the field.
class TeleportScript : public Component {
 public:
  Vec2 TransformPoint{0};
  float ExitHeading = 0;  // degrees

 private:
  void OnTriggerEnter(const Contact& contact) override;
  void OnTrail();
};

}  // namespace tumbrelin
