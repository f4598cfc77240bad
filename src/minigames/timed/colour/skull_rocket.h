#pragma once

#include "engine/engine.h"

namespace tumbrelin {

/// A skull launcher at the edge of the second level: it glows in warning, and a moment later fires a rocket.
class SkullRocket : public Component {
 public:
  static constexpr float kWarning = 2.1f;   // seconds from the glow to the shot
  static constexpr float kShowShot = 0.4f;  // seconds

  Builder Rocket;
  Ref<Object> SpawnTransform;  ///< Where the rocket starts, and which way it flies.
  Ref<Object> AnimationObject, ShootAnimationObject;

  void ActivateBlock();

 private:
  void SpawnRocket();
  void DeactivateAnimation();
};

/// Has one of the launchers fire every few seconds, from the start of the scene to its end.
class ColorGameSpawner : public Component {
 public:
  std::vector<Ref<SkullRocket>> SkullRocketScript;
  Vec2 FirstWait, SpawnWait;  // seconds: the least and most before the first shot and between shots

 private:
  void OnStart() override;
  Routine Fire();
};

}  // namespace tumbrelin
