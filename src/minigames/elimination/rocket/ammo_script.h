#pragma once

#include "minigames/elimination/rocket/ammo_spawner.h"

namespace tumbrelin {

/// A rocket or health pick-up on its spawn point, which goes when it is taken or after 7 to 12 s.
class AmmoScript : public Component {
 public:
  static constexpr float kLeastLife = 7, kMostLife = 12;  // seconds

  // Set by the scene.
  bool IsRocket = false;
  std::function<void(Vec2)> DestroyEffect;

  // Set by the spawner.
  int PointName = 0;
  Ref<AmmoSpawner> Spawner;

  float BoxLifeTime = kLeastLife;

  /// It is taken, or its time is up.
  void RemoveMushroom();

 private:
  void OnStart() override;

  bool gone_ = false;
};

}  // namespace tumbrelin
