#pragma once

#include "engine/objects/object.h"
#include "engine/physics/collider_shape.h"

namespace tumbrelin {

struct ColliderState;

/// A solid or a trigger area. It joins the nearest `Body` on or above its object, and without one is scenery. Its
/// events go to the components of its own object and of that body's object. `SetEnabled` is its switch.
///
/// Two solids meet if one of them is on a dynamic body. A trigger meets anything, if one of the two is on any body.
class Collider : public Component {
 public:
  explicit Collider(ColliderShape shape, bool isTrigger = false);
  ~Collider() override;

  bool IsTrigger() const;
  Collider& SetTrigger(bool isTrigger);
  Collider& SetShape(ColliderShape shape);
  Collider& SetFriction(float friction);
  Collider& SetBounciness(float bounciness);

  Body* AttachedBody() const;
  Bounds WorldBounds() const;
  bool Contains(Vec2 worldPoint) const;
  bool IsTouching(const Collider& other) const;

  /// For the engine's own systems.
  ColliderState& State() const { return *state_; }

 private:
  void OnAttached() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;
  void OnPlacementChanged() override;

  std::unique_ptr<ColliderState> state_;
};

}  // namespace tumbrelin
