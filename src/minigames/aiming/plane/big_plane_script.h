#pragma once

#include "core/minigame/object_poller.h"
#include "engine/engine.h"

namespace tumbrelin {

/// A big plane from the pool, flying backwards along its right axis. Bullets wear it down: ten hits that come at
/// least a little apart bring it down, mostly as a wreck that falls into the sea, sometimes in a bang in the air.
class BigPlaneScript : public Component, public IPolledObject {
 public:
  static constexpr float kFullHealth = 100;
  static constexpr float kDamage = 10;         ///< Of a hit that counts.
  static constexpr float kDamageWait = 0.06f;  ///< Seconds after a hit in which another does no harm.
  static constexpr float kFlashTime = 0.05f;   // seconds
  static constexpr int kWreckChance = 79;      ///< Of a hundred planes brought down, those that fall as a wreck.

  // Set by the scene.
  Span SpeedRange;        // units a second
  Span SizeRange;         ///< Of its uniform scale.
  Ref<Object> WhiteBody;  ///< Its picture in white, shown for an instant at each hit.
  Ref<Particles> Smoke;   ///< Trails once it is badly hurt.
  float SmokesBelow{};    ///< Health under which it smokes.
  Builder BigplaneDown;   ///< Its wreck.
  float Vanish{};         ///< Units past the middle of the sky, on the far side, at which it is out of sight and gone.
  std::vector<std::string> HitSounds;

  float Health = kFullHealth;
  float DamageTimer = 0;  // seconds since the last hit
  float Speed = 0;        // units a second, drawn once
  float PlaneSize = 1;    // drawn once

  void OnObjectSpawn() override;
  /// A bullet has struck it at `at`.
  void Takedamage(Vec2 at);

 private:
  void OnCreated() override;
  void OnStep() override;
  void OnFrame() override;
  void BringDown();
};

}  // namespace tumbrelin
