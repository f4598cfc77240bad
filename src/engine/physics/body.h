#pragma once

#include "engine/objects/object.h"

namespace tumbrelin {

struct BodyState;

enum class BodyType { Dynamic, Kinematic, Static };

struct BodySettings {
  BodyType type = BodyType::Dynamic;
  float mass = 1;
  float drag = 0;
  float angularDrag = 0.05f;
  float gravityScale = 1;  ///< A scene has no gravity until it sets some.
  bool freezeRotation = false;
  bool fast = false;  ///< Swept, so that it cannot tunnel through other moving bodies.
};

/// Makes an object, with the colliders on it and below it, a rigid body. Moving the object by its placement is fine
/// too: walls still stop a dynamic body, and contacts still fire; a move of more than a unit at once is a `Teleport`.
/// All of this works while the object is inactive or asleep. Deactivating a body halts it.
class Body : public Component {
 public:
  explicit Body(BodySettings settings = {});
  ~Body() override;

  Vec2 Velocity() const;
  void SetVelocity(Vec2 velocity);
  /// Degrees a second.
  float AngularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  /// Clears both velocities.
  void Halt();

  /// Acts during the next step.
  void AddForce(Vec2 force);
  void AddForceAt(Vec2 force, Vec2 worldPoint);
  void AddTorque(float torque);
  void AddImpulse(Vec2 impulse);

  /// Jumps to a place without sweeping the way there, and without being drawn on the way.
  void Teleport(Vec2 position);

  const BodySettings& Settings() const;
  void SetType(BodyType type);
  void SetMass(float mass);
  void SetDrag(float drag);
  void SetAngularDrag(float drag);
  void SetGravityScale(float scale);
  void SetFreezeRotation(bool frozen);
  /// Nothing pushes a body whose position is frozen, though code can still place it.
  void SetFreezePosition(bool frozen);

  /// For the engine's own systems.
  BodyState& State() const { return *state_; }

 private:
  void OnAttached() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnPlacementChanged() override;

  std::unique_ptr<BodyState> state_;
};

}  // namespace tumbrelin
