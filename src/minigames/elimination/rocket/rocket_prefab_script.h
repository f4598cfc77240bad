#pragma once

#include "engine/engine.h"

namespace tumbrelin {

/// A fired rocket. It flies straight, bounces off the walls at the angle it came in and at the same speed, and bursts
/// on the first figure, box, mummy or pillar that it strikes, or where it is when its time is up, leaving a hole.
class RocketPrefabScript : public Component {
 public:
  static constexpr float kShake = 0.25f;  // seconds, of a direct hit

  // Set by the scene.
  float ForcePower{};     ///< The launch impulse.
  float LifeTime = 2.5f;  // seconds
  /// What is made where it strikes something, and where its flight ends.
  Builder ExplosionPrefab, ExplosionPrefab2, HolePrefab;
  bool Islevel2 = false;  ///< Its flight ends with the second kind of explosion.

  /// Turns it away from a wall whose normal this is.
  void Reflect(Vec2 normal);
  /// Goes in a puff and harms nobody: for the end of a round.
  void Fizzle();

 private:
  void OnCreated() override;
  void OnStep() override;
  void OnContactEnter(const Contact& contact) override;

  void Strike();
  void RemoveBullet();

  Ref<Body> rb;
  Vec2 oldVel{0};
  bool done_ = false;
};

}  // namespace tumbrelin
