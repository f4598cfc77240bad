#pragma once

#include <array>
#include <vector>

#include "engine/base/services.h"
#include "engine/objects/event.h"
#include "engine/physics/physics.h"
#include "engine/physics/touches.h"

namespace tumbrelin {

/// Steps the solver and keeps it in line with the scene. Box2D handles the solids; triggers are matched here, because
/// it has no contacts between bodies that are not dynamic, or that sleep.
class PhysicsWorld final : public System, private b2ContactFilter, private b2ContactListener {
 public:
  static constexpr int kVelocityRounds = 8, kPositionRounds = 4;

  /// Asked for by every collider and body that moves, so the lookup of the one already made is inline.
  static PhysicsWorld& Current() {
    PhysicsWorld* world = Services::Find<PhysicsWorld>();
    return world ? *world : Services::Get<PhysicsWorld>();
  }

  PhysicsWorld();

  /// Brings the solver up to date with whatever code has moved, made or switched.
  void Refresh();

  void SetLayersCollide(int a, int b, bool collide);
  bool CanMeet(const ColliderState& a, const ColliderState& b) const;

  std::uint64_t NextId() { return ++last_id_; }
  /// The static body that holds a piece of scenery.
  b2Body& Ground(std::uint64_t colliderId) { return *grounds_[colliderId % grounds_.size()]; }

  b2World solver{b2Vec2(0, 0)};
  Touches touches;
  /// A fixed, solid collider has come to an area, or has left it.
  Event<Bounds> sceneryChanged;
  std::vector<BodyState*> bodies;
  std::vector<BodyState*> staleBodies;
  std::vector<ColliderState*> staleColliders;
  std::vector<ColliderState*> changedColliders;  ///< Since the last step.
  std::vector<ColliderState*> triggers;          ///< Those with fixtures in the solver.
  std::vector<ColliderState*> standingApart;     ///< Those with fixtures in the solver that stand apart.
  bool sweepsFarOnly = false;
  int velocityRounds = kVelocityRounds, positionRounds = kPositionRounds;
  /// The moving body whose object a step is placing where the solver has it, if any.
  const BodyState* placing = nullptr;

 private:
  void BeginStep() override;
  void Step() override;
  void EndFrame() override;
  void SceneUnloaded() override;

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void PreSolve(b2Contact* contact, const b2Manifold*) override { NoteContact(*contact); }

  /// One round of `Refresh`; lists the bodies that have walked.
  void ReadStale();
  void NoteContact(b2Contact& contact);
  void LookAround(ColliderState& collider);

  /// Box2D visits every body in each step, and searches a body's fixtures to drop one: so neither one each nor just
  /// one.
  std::array<b2Body*, 16> grounds_;
  std::array<LayerMask, 32> meets_;
  std::vector<BodyState*> walkers_;
  std::uint64_t last_id_ = 0;
};

}  // namespace tumbrelin
