#pragma once

#include "core/minigame/bots/game_object_sens.h"
#include "engine/engine.h"

namespace tumbrelin {

/// A gun that fires a volley every so often until the round is over.
class TurrelScript : public Component {
 public:
  /// Turns its up axis to the nearest target, and holds its fire without one.
  bool IsNeedRotation = false;
  float ShootTime{};  // seconds, set by the scene
  int TeamID = 0;
  Builder Shell;
  std::vector<Ref<Object>> LaserTransform;  ///< The muzzles.
  Ref<GameObjectSens> CheckTarget;
  Ref<Animator> Anim;

 private:
  void OnFrame() override;
  void Fire();

  float ShhotTimer = 0;
  Ref<Object> Puck;
};

}  // namespace tumbrelin
