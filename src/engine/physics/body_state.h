#pragma once

#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/solver_shapes.h"

namespace tumbrelin {

struct ColliderState;

/// Keeps a `Body`'s object and its twin in the solver in the same place.
struct BodyState {
  struct Pose {
    Vec2 position{0};
    float degrees = 0;
    bool operator==(const Pose&) const = default;
  };

  BodyState(Body& owner, BodySettings settings);
  ~BodyState();

  /// Has `Read` called before the next step, query or drawing.
  void MarkStale();
  /// The object, or one above it, has moved.
  void Moved();
  /// Takes over what code has done to the object. True if the body has walked, and walls may have to stop it.
  bool Read();
  /// Moves the object to where the solver has the body; `heard` where it was carried off in this step.
  void Write(bool heard = false);
  void ApplyMass();

  void BeginStep() { stepStart = SolverPose(); }
  void EndStep();
  /// Has the object drawn `behind` (0 to 1) of its last step short of where it is.
  void Interpolate(float behind);

  Pose ObjectPose() const { return {owner.Self().Position(), owner.Self().Rotation()}; }
  Pose SolverPose() const { return {FromSolver(twin->GetPosition()), Degrees(twin->GetAngle())}; }
  bool IsDynamic() const { return settings.type == BodyType::Dynamic; }
  bool IsHingedTo(const b2Body& other) const;

  Body& owner;
  BodySettings settings;
  b2Body* twin;
  std::vector<ColliderState*> colliders;

  Pose objectPose;  ///< The object's and the twin's, when they last agreed.
  Pose solverPose;
  Vec2 walkedFrom{0};  ///< The centre of mass before the move that `Read` last found.
  Pose stepStart;
  Pose stepMotion;
  int depth = 0;  ///< In the tree.

  bool frozen = false;
  bool stale = false;
  bool massStale = true;
  bool jumped = true;
  bool wasDeactivated = false;  ///< Since the last step.
  bool carried = false;         ///< Off by a body above it in this step, which its own `EndStep` undoes.
  /// Where the solver had its centre of mass when the running step began, and at what angle.
  b2Vec2 sweepCentre{0, 0};
  float sweepAngle = 0;
  bool swept = false;  ///< Moving, and noted for this step.
  float reach = 0;     ///< The furthest that its solid colliders reach from its centre of mass.
  float thinnest = 0;  ///< The width of its thinnest solid collider.
};

}  // namespace tumbrelin
