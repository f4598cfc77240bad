#pragma once

#include "core/minigame/bots/steering_basics.h"
#include "engine/nav/wander.h"

namespace tumbrelin {

/// Lets a bot roam, through the `SteeringBasics` on its object. Disabling it leaves the body to itself.
class FlockingUnit : public Component {
 public:
  Wander Roaming;

 private:
  void OnStart() override { steeringBasics = Self().Require<SteeringBasics>(); }
  void OnStep() override;

  Ref<SteeringBasics> steeringBasics;
};

}  // namespace tumbrelin
