#pragma once

#include <vector>

#include "engine/objects/object.h"

namespace tumbrelin {

/// An outline in its object's own space.
struct ColliderShape {
  static ColliderShape Circle(float radius, Vec2 offset = Vec2(0));
  static ColliderShape Box(Vec2 size, Vec2 offset = Vec2(0));
  /// Round at both ends of its longer side.
  static ColliderShape Capsule(Vec2 size, Vec2 offset = Vec2(0));
  /// Filled; it may be concave, and wound either way.
  static ColliderShape Polygon(std::vector<Vec2> points);
  /// A line that is solid from both sides, such as the fence of an arena.
  static ColliderShape Line(std::vector<Vec2> points, bool closed);
};

/// A solid or a trigger area. It joins the nearest `Body` on or above its object, and without one is scenery. Its
/// events go to the components of its own object and of that body's object. `SetEnabled` is its switch.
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
};

}  // namespace tumbrelin
