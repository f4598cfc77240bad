#pragma once

#include "core/session/seat.h"
#include "engine/engine.h"

namespace tumbrelin {

/// A ball from a sling. It leaves along its right axis and slows in the air; when it is slow enough it falls into the
/// sea, and the first ship it meets before then sinks, which scores for the seat whose colour names the ball.
class CannonBallScript : public Component {
 public:
  static constexpr float kSplashSpeed = 3.5f;  // units a second, at which it falls
  float ForcePower = 0;                        ///< Its speed as it leaves, units a second.
  float LifeTime = 3.5f;                       // seconds
  float MoveSpeed = 0;
  /// Makes what is left of a sunk ship of a seat's colour.
  std::function<void(Object&, Seat)> ShipRuin;
  /// The ball flies over a ship within `CoverRadius` units of `CoverAt`, where the island hides the ships in its
  /// harbour.
  Vec2 CoverAt{0};
  float CoverRadius = 0;

  /// How far a ball goes that leaves at `speed` and slows by `drag`, each of its steps as the physics takes it.
  static float Reach(float speed, float drag);

 private:
  void OnStart() override;
  void OnStep() override;
  void OnTriggerEnter(const Contact& contact) override;
  void Splash();
};

}  // namespace tumbrelin
