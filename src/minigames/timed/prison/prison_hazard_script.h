#pragma once

#include "engine/engine.h"

namespace tumbrelin {

/// One lava patch beside a key spot. It flows only while the key lies at that spot, and while it does the bots' ways
/// keep clear of it.
class PrisonHazardScript : public Component {
 public:
  static constexpr float kObstacleOff = 0.1f;  // seconds after the scene starts

  Ref<Object> LavaObj;          ///< The lava: a trigger tagged "Finish".
  Ref<Object> DynamicObstacle;  ///< As wide as the lava, with a `NavObstacle`; it touches nothing.

  void ActivateHazard();
  void DeactivateHazard();
  bool IsActive() const { return LavaObj->IsActiveSelf(); }

 private:
  void OnStart() override { CallAfter(kObstacleOff, &PrisonHazardScript::DeactivateObstacle); }
  void DeactivateObstacle();
};

}  // namespace tumbrelin
