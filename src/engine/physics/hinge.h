#pragma once

#include <optional>

#include "engine/physics/body.h"

namespace tumbrelin {

/// Angles are those of the hinge's own body against the other, from the pose in which the hinge first wakes.
struct HingeSettings {
  struct Limits {
    float least = 0;
    float most = 0;
  };

  Vec2 anchor{0};  ///< The pivot, in the object's own space.
  std::optional<Limits> limits;
  float spring = 0;    ///< Torque back to the rest angle, for each radian away from it. It is damped, and never rings.
  float friction = 0;  ///< Torque that it takes to turn the hinge at all.
};

/// Pins the `Body` of its object to another body, or with none to the world, so that it can only turn. The two bodies
/// pass through each other. Disabling the hinge, or destroying the other body, lets go.
class Hinge : public Component {
 public:
  explicit Hinge(Ref<Body> other, HingeSettings settings = {});
  ~Hinge() override;

  float Angle() const;
  /// Where the spring pulls to; at first 0.
  void SetRestAngle(float degrees) { rest_angle_ = degrees; }
  /// Drives the hinge, in place of its spring and friction; a torque of 0 ends that.
  void SetMotor(float degreesPerSecond, float mostTorque);

 private:
  struct Joint;

  void OnEnabled() override;
  void OnStep() override;
  void OnDisabled() override;
  bool IsHolding() const;

  Ref<Body> other_;
  bool to_world_;
  HingeSettings settings_;
  float rest_angle_ = 0;
  float motor_speed_ = 0;
  float motor_torque_ = 0;
  std::unique_ptr<Joint> joint_;
};

}  // namespace tumbrelin
