#pragma once

#include "core/minigame/object_poller.h"
#include "engine/engine.h"

namespace tumbrelin {

/// A thrown pie, from the pool "pie". Each hand-out starts it from rest and pushes it along its right axis; it slows
/// as it flies and falls where its speed drops to `kFallSpeed`. A seat it strikes, other than its thrower, is a point
/// for the team that did not take it, a team-mate's included. Its object is named after the seat that threw it.
class PieBulletScript : public Component, public IPolledObject {
 public:
  static constexpr float kFallSpeed = 12.75f;  // units a second

  float ForcePower{};  ///< The impulse of a throw.
  std::vector<std::string> ShotSound;
  /// Leaves a splat on the floor where the pie falls.
  std::function<void(Vec2 at)> Splashes;

  float MoveSpeed = 0;
  bool IsShoot = false;

  void OnObjectSpawn() override;

  /// How far a pie flies before it falls, thrown with `impulse` on a body of `mass` and `drag`.
  static float Range(float impulse, float mass, float drag);

 private:
  void OnStep() override;
  void OnTriggerEnter(const Contact& contact) override;
  void Splash();
};

}  // namespace tumbrelin
