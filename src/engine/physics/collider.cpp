/*
 * Turns the hooks and setters of a collider into notes on its `ColliderState`, whose `Read` later
 * brings the solver's fixtures into line with them. `WorldBounds` and `Contains` go by the shape
 * and the object's placement instead of the fixtures, so they answer for a change before it is
 * read.
 */
#include "engine/physics/collider.h"

#include "engine/objects/scene.h"
#include "engine/physics/physics_world.h"

namespace tumbrelin {

Object& Object::Circle(float radius, Vec2 offset) { return With<Collider>(ColliderShape::Circle(radius, offset)); }
Object& Object::Box(Vec2 size, Vec2 offset) { return With<Collider>(ColliderShape::Box(size, offset)); }

Object& Object::CircleTrigger(float radius, Vec2 offset) {
  return With<Collider>(ColliderShape::Circle(radius, offset), true);
}

Object& Object::BoxTrigger(Vec2 size, Vec2 offset) { return With<Collider>(ColliderShape::Box(size, offset), true); }

Collider::Collider(ColliderShape shape, bool isTrigger)
    : state_(std::make_unique<ColliderState>(*this, std::move(shape), isTrigger)) {}
Collider::~Collider() = default;

void Collider::OnAttached() { state_->MarkStale(); }
void Collider::OnEnabled() { state_->MarkStale(); }
void Collider::OnPlacementChanged() { state_->Moved(); }

void Collider::OnDisabled() {
  state_->wasSwitchedOff = true;
  // Tells an object that went inactive from a collider switched off by itself; `|=` keeps that
  // noted if a plain switch-off follows.
  state_->wasDeactivated |= !Self().IsActive();
  state_->MarkStale();
}

void Collider::OnDestroyed() {
  // While the scene unloads, the touches are left to the state's destructor, which calls `Forget`.
  if (!Scene::Current().IsUnloading()) PhysicsWorld::Current().touches.End(*state_);
}

bool Collider::IsTrigger() const { return state_->isTrigger; }

Collider& Collider::SetTrigger(bool isTrigger) {
  // A rebuild destroys the fixtures and makes new ones, so setting the same value again does not
  // ask for one.
  if (std::exchange(state_->isTrigger, isTrigger) != isTrigger) state_->MarkForRebuild();
  return *this;
}

Collider& Collider::SetShape(ColliderShape shape) {
  state_->shape = std::move(shape);
  state_->MarkForRebuild();
  return *this;
}

Collider& Collider::SetFriction(float friction) {
  if (std::exchange(state_->friction, friction) != friction) state_->MarkForRebuild();
  return *this;
}

Collider& Collider::SetBounciness(float bounciness) {
  if (std::exchange(state_->bounciness, bounciness) != bounciness) state_->MarkForRebuild();
  return *this;
}

// Looked up at each call, so after a change of parent it can differ from the state's `body` until
// the next `Read`.
Body* Collider::AttachedBody() const { return Self().GetInParents<Body>(); }

Bounds Collider::WorldBounds() const {
  std::optional<b2AABB> all;
  ForEachSolverShape(state_->shape, Self().World(), [&](const b2Shape& piece) {
    const b2AABB box = BoxAround(piece, kUnmoved);
    if (!all) all = box;
    all->Combine(box);
  });
  // A shape without pieces, such as a polygon of two points, gets an empty box at its object.
  if (!all) return Bounds::Around(Self().Position(), Vec2(0));
  return {FromSolver(all->lowerBound), FromSolver(all->upperBound)};
}

bool Collider::Contains(Vec2 worldPoint) const {
  bool inside = false;
  ForEachSolverShape(state_->shape, Self().World(),
                     [&](const b2Shape& piece) { inside |= piece.TestPoint(kUnmoved, ToSolver(worldPoint)); });
  return inside;
}

bool Collider::IsTouching(const Collider& other) const {
  return IsLive() && other.IsLive() && PhysicsWorld::Current().touches.AreTouching(*state_, *other.state_);
}

}  // namespace tumbrelin
