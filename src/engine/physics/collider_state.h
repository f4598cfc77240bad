#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/body_state.h"
#include "engine/physics/collider.h"

namespace tumbrelin {

/// Keeps a `Collider`'s fixtures in the solver true to its shape, its place, its body and its switch.
struct ColliderState {
  static ColliderState& Of(b2Fixture& fixture) {
    return *reinterpret_cast<ColliderState*>(fixture.GetUserData().pointer);
  }

  ColliderState(Collider& owner, ColliderShape shape, bool isTrigger);
  ~ColliderState();

  /// Has `Read` called before the next step, query or drawing.
  void MarkStale();
  void MarkForRebuild();
  /// Its object, or one above it, has moved.
  void Moved();
  /// Takes over what code has done to the collider and its object.
  void Read();
  /// Moves to another body (null: the scenery), with no fixtures until the next `Read`.
  void Join(BodyState* newBody);

  bool Contains(Vec2 point) const;
  /// Solid, and not to be pushed aside.
  bool IsWall() const { return !isTrigger && !(body && body->IsDynamic()); }

  /// Solid, and not meant to move.
  bool IsScenery() const { return !isTrigger && (!body || body->settings.type == BodyType::Static); }

  Collider& owner;
  const std::uint64_t id;  ///< Rises in order of making; events and query results are sorted by it.
  ColliderShape shape;
  bool isTrigger;
  float friction = 0.4f;
  float bounciness = 0;
  std::vector<Ref<Collider>> ignored;

  BodyState* body = nullptr;
  std::vector<b2Fixture*> fixtures;
  int layer = 0;
  /// Its object stands in none of its pieces, so that a search near a place cannot go by where its pieces are.
  bool standsApart = false;

  bool stale = false;
  // What has happened since the last step.
  bool changed = false;
  bool wasSwitchedOff = false;
  bool wasDeactivated = false;

 private:
  void BuildFixtures();
  void DropFixtures();

  Affine built_at_;  ///< Within the body, or for scenery in the world.
  std::optional<Bounds> scenery_area_;
  bool rebuild_ = true;
};

}  // namespace tumbrelin
