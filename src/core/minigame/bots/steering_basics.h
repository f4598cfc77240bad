#pragma once

#include <vector>

#include "core/figure/footsteps.h"
#include "engine/anim/animator.h"
#include "engine/physics/body.h"

namespace tumbrelin {

/// Turns the accelerations of a behaviour (`FlockingUnit`, `FleeUnit`) into the motion, facing, gait and footsteps of
/// the dynamic body on its object. A bot's script hands the body over with `IsSMove`; while that is off, the behaviour
/// holds the body still.
class SteeringBasics : public Component {
 public:
  bool IsSMove = false;
  bool RocketGame = false;   ///< With an `Anim`: no clips, no speed cap and no footsteps.
  bool IsSeaBattle = false;  ///< A ship's clip and slow strokes.
  bool IsNotMyAI = false;    ///< No footsteps.
  Ref<Animator> Anim;        ///< May be empty.
  Footsteps Steps;

  float maxVelocity = 3.5f;
  float maxAcceleration = 10;
  float turnSpeed = 20;  ///< The part of the remaining angle that is closed in a second.

  // For `Arrive`.
  float targetRadius = 0.005f;
  float slowRadius = 1;
  float timeToTarget = 0.1f;

  bool smoothing = true;  ///< Faces along the mean of the last few velocities.
  int numSamplesForSmoothing = 5;

  /// Call once in each step.
  void Steer(Vec2 acceleration);

  // Accelerations to steer with.
  Vec2 Seek(Vec2 target, float acceleration) const { return Normalized(target - Self().Position()) * acceleration; }
  Vec2 Seek(Vec2 target) const { return Seek(target, maxAcceleration); }
  Vec2 Arrive(Vec2 target);
  /// To get between two bodies, where they will be by then.
  Vec2 Interpose(const Body& a, const Body& b);

  void LookWhereYoureGoing();
  void LookAtDirection(Vec2 direction);
  void LookAtDirection(float degrees);
  bool IsFacing(Vec2 target, float cosine) const;
  bool IsInFront(Vec2 target) const { return IsFacing(target, 0); }

  Body& OwnBody() const { return *rb; }

 private:
  void OnCreated() override;

  Ref<Body> rb;
  std::vector<Vec2> velocitySamples;
};

}  // namespace tumbrelin
