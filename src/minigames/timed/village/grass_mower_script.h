#pragma once

#include "engine/engine.h"

namespace tumbrelin {

class VillagePlayer;
class VillageGameController;

/// A mower's blade: a trigger under it that cuts each tile of grass it enters while it turns.
class GrassMowerScript : public Component {
 public:
  bool IsCanMove = false;  ///< Turning: on only while the mower drives.
  Ref<VillagePlayer> VP;
  Ref<Object> PlayerTransform;  ///< The mower, to which the suns fly.
  int MyID = 0;                 ///< The seat.

 private:
  void OnStart() override;
  void OnTriggerEnter(const Contact& contact) override;

  Ref<VillageGameController> Controller;
};

}  // namespace tumbrelin
