#pragma once

#include "minigames/kit/round_controller.h"

namespace tumbrelin {

/// A piece of the jungle going by: it moves back along its own x axis, and goes some time after it first started,
/// unless it is lava. It stands still once the round is over.
class JungleMover : public Component {
 public:
  float Speed = 0;     // units a second
  float LifeTime = 0;  // seconds
  bool IsLava = false;

 private:
  void OnStart() override;
  void OnFrame() override;

  Ref<RoundController> controller_;
};

}  // namespace tumbrelin
