#pragma once

#include "minigames/racing/bumper/bouncing_ball.h"

namespace tumbrelin {

/// A steel ball of the bumper cars. A bumper gives a slow one a kick, and a ball in a seat's goal costs that seat a
/// life, once for each launch.
class MetalBallScript : public BouncingBall {
 public:
  float SlowSpeed = 0;  // units a second: a ball slower than this leaves a bumper faster
  float Kick = 0;       ///< What a bumper multiplies a slow ball's speed by.

  void OnObjectSpawn() override;

 private:
  void OnContactEnter(const Contact& contact) override;
  void OnTriggerEnter(const Contact& contact) override;
};

}  // namespace tumbrelin
