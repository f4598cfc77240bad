#pragma once

#include "engine/engine.h"

namespace tumbrelin {

/// Turns its object steadily, counter-clockwise: the stripes of a float's ring.
class UFOLightRotation : public Component {
 public:
  static constexpr float kSpeed = 100;  // degrees a second

 private:
  void OnFrame() override { Self().SetLocalRotation(Self().LocalRotation() + kSpeed * Time::Delta()); }
};

}  // namespace tumbrelin
