#include "engine/physics/collider_state.h"

#include "engine/physics/physics_world.h"

namespace tumbrelin {
namespace {

/// Slower impacts than this do not bounce, so that things come to rest.
constexpr float kLeastBounceSpeed = 0.5f;

bool IsAboutSame(const Affine& a, const Affine& b) {
  const Vec2 difference = glm::abs(a.x - b.x) + glm::abs(a.y - b.y) + glm::abs(a.origin - b.origin);
  return difference.x + difference.y < 1e-3f;
}

}  // namespace

ColliderState::ColliderState(Collider& owner, ColliderShape shape, bool isTrigger)
    : owner(owner), id(PhysicsWorld::Current().NextId()), shape(std::move(shape)), isTrigger(isTrigger) {}

ColliderState::~ColliderState() {
  PhysicsWorld& world = PhysicsWorld::Current();
  Join(nullptr);
  world.touches.Forget(*this);
  if (stale) std::erase(world.staleColliders, this);
  if (changed) std::erase(world.changedColliders, this);
}

void ColliderState::MarkStale() {
  if (!std::exchange(stale, true)) PhysicsWorld::Current().staleColliders.push_back(this);
}

void ColliderState::Moved() {
  PhysicsWorld& world = PhysicsWorld::Current();
  // Its fixtures ride along on the body being placed, or on a moving one below that, which is put back in the same
  // step: only what it meets may have changed.
  const bool rides = world.placing && body && (body == world.placing || (body->IsDynamic() && body->twin->IsEnabled()));
  if (rides && !stale && !rebuild_ && layer == owner.Self().Layer()) {
    if (!std::exchange(changed, true)) world.changedColliders.push_back(this);
    return;
  }
  MarkStale();
}

void ColliderState::MarkForRebuild() {
  rebuild_ = true;
  MarkStale();
}

void ColliderState::Read() {
  if (!std::exchange(changed, true)) PhysicsWorld::Current().changedColliders.push_back(this);
  Object& object = owner.Self();
  if (!body || &body->owner.Self() != &object) {
    const Body* nearest = owner.AttachedBody();
    if (BodyState* found = nearest ? &nearest->State() : nullptr; found != body) Join(found);
  }
  if (!owner.IsEnabled() || !object.IsActive() || (body && !body->twin->IsEnabled())) return DropFixtures();

  Affine placement = object.World();
  if (body)
    placement = Affine::From(body->objectPose.position, body->objectPose.degrees, Vec2(1)).Inverse() * placement;
  // A static body carries its fixtures along, but its move has to be reported like that of any scenery.
  rebuild_ |= body && IsScenery();
  if (!rebuild_ && layer == object.Layer() && IsAboutSame(placement, built_at_)) return;
  DropFixtures();
  built_at_ = placement;
  layer = object.Layer();
  BuildFixtures();
}

void ColliderState::Join(BodyState* newBody) {
  DropFixtures();
  if (body) std::erase(body->colliders, this);
  body = newBody;
  if (body) body->colliders.push_back(this);
}

void ColliderState::BuildFixtures() {
  b2Body& holder = body ? *body->twin : PhysicsWorld::Current().Ground(id);
  b2FixtureDef definition;
  definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  definition.isSensor = isTrigger;
  definition.friction = friction;
  definition.restitution = bounciness;
  definition.restitutionThreshold = kLeastBounceSpeed;
  ForEachSolverShape(shape, built_at_, [&](const b2Shape& piece) {
    definition.shape = &piece;
    fixtures.push_back(holder.CreateFixture(&definition));
  });
  rebuild_ = false;
  if (isTrigger && !fixtures.empty()) PhysicsWorld::Current().triggers.push_back(this);
  // Where the body or the scenery has it: the pieces stay put about it as the body moves.
  const b2Vec2 origin = ToSolver(built_at_.origin);
  standsApart = std::ranges::none_of(
      fixtures, [&](const b2Fixture* fixture) { return fixture->GetShape()->TestPoint(kUnmoved, origin); });
  if (standsApart && !fixtures.empty()) PhysicsWorld::Current().standingApart.push_back(this);
  if (IsScenery()) {
    scenery_area_ = owner.WorldBounds();
    PhysicsWorld::Current().sceneryChanged(*scenery_area_);
  }
  if (!body) return;
  body->massStale = true;
  holder.SetAwake(true);
}

void ColliderState::DropFixtures() {
  rebuild_ = true;
  if (scenery_area_) PhysicsWorld::Current().sceneryChanged(*std::exchange(scenery_area_, {}));
  if (fixtures.empty()) return;
  std::erase(PhysicsWorld::Current().triggers, this);
  if (standsApart) std::erase(PhysicsWorld::Current().standingApart, this);
  // Newest first, which is how Box2D lists them.
  for (; !fixtures.empty(); fixtures.pop_back()) fixtures.back()->GetBody()->DestroyFixture(fixtures.back());
  if (body) body->massStale = true;
}

bool ColliderState::Contains(Vec2 point) const {
  return std::ranges::any_of(fixtures, [&](const b2Fixture* fixture) { return fixture->TestPoint(ToSolver(point)); });
}

}  // namespace tumbrelin
