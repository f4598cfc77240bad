#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"

namespace tumbrelin {
namespace {

const b2World& FreshSolver() {
  PhysicsWorld& world = PhysicsWorld::Current();
  world.Refresh();
  return world.solver;
}

bool Passes(const ColliderState& collider, const QueryFilter& filter) {
  return (filter.layers & MaskOf(collider.layer)) && (filter.triggers || !collider.isTrigger) &&
         !(collider.body && &collider.body->owner == filter.ignore) && !collider.owner.Self().IsDoomed();
}

/// Collects what a ray hits: each collider once, or only the nearest.
class Ray final : private b2RayCastCallback {
 public:
  Ray(Vec2 from, float length, QueryFilter filter, bool nearestOnly)
      : from_(from), length_(length), filter_(filter), nearest_only_(nearestOnly) {}

  std::vector<RayHit> Cast(Vec2 direction) && {
    const Vec2 to = from_ + Normalized(direction) * length_;
    if (length_ > 0 && Distance(from_, to) > 0) FreshSolver().RayCast(this, ToSolver(from_), ToSolver(to));
    std::ranges::sort(hits_, {}, [](const RayHit& hit) { return std::pair(hit.distance, hit.collider->State().id); });
    return std::move(hits_);
  }

 private:
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    constexpr float kSkip = -1;
    ColliderState& collider = ColliderState::Of(*fixture);
    if (!Passes(collider, filter_) || collider.Contains(from_)) return kSkip;
    const RayHit hit{&collider.owner.Self(), &collider.owner, FromSolver(point), FromSolver(normal),
                     fraction * length_};
    const auto earlier = nearest_only_ ? hits_.begin() : std::ranges::find(hits_, hit.collider, &RayHit::collider);
    if (earlier == hits_.end()) {
      hits_.push_back(hit);
    } else if (hit.distance < earlier->distance) {
      *earlier = hit;
    }
    return nearest_only_ ? fraction : 1;
  }

  Vec2 from_;
  float length_;
  QueryFilter filter_;
  bool nearest_only_;
  std::vector<RayHit> hits_;
};

std::vector<Collider*> Overlap(const ColliderShape& shape, const Affine& placement, const QueryFilter& filter) {
  std::vector<Collider*> found;
  ForEachSolverShape(shape, placement, [&](const b2Shape& piece) {
    ForEachFixtureNear(FreshSolver(), BoxAround(piece, kUnmoved), [&](b2Fixture& near) {
      ColliderState& collider = ColliderState::Of(near);
      if (Passes(collider, filter) &&
          b2TestOverlap(&piece, 0, near.GetShape(), 0, kUnmoved, near.GetBody()->GetTransform())) {
        found.push_back(&collider.owner);
      }
    });
  });
  std::ranges::sort(found, {}, [](const Collider* collider) { return collider->State().id; });
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

}  // namespace

void Physics::SetGravity(Vec2 gravity) {
  PhysicsWorld& world = PhysicsWorld::Current();
  world.solver.SetGravity(ToSolver(gravity));
  for (BodyState* body : world.bodies) body->twin->SetAwake(true);
}

void Physics::SetLayersCollide(int a, int b, bool collide) { PhysicsWorld::Current().SetLayersCollide(a, b, collide); }

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  for (const auto& [own, other] : {std::pair(&a, &b), std::pair(&b, &a)}) {
    std::vector<Ref<Collider>>& ignored = own->State().ignored;
    std::erase_if(ignored, [&](const Ref<Collider>& entry) { return !entry || entry.Get() == other; });
    if (ignore) ignored.push_back(other);
    own->State().MarkForRebuild();
  }
}

std::optional<RayHit> Physics::Raycast(Vec2 from, Vec2 direction, float distance, QueryFilter filter) {
  const std::vector<RayHit> hits = Ray(from, distance, filter, true).Cast(direction);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> Physics::RaycastAll(Vec2 from, Vec2 direction, float distance, QueryFilter filter) {
  return Ray(from, distance, filter, false).Cast(direction);
}

std::vector<Collider*> Physics::OverlapCircle(Vec2 centre, float radius, QueryFilter filter) {
  return Overlap(ColliderShape::Circle(std::max(radius, b2_linearSlop), centre), {}, filter);
}

std::vector<Collider*> Physics::OverlapBox(Vec2 centre, Vec2 size, float rotation, QueryFilter filter) {
  return Overlap(ColliderShape::Box(size), Affine::From(centre, rotation, Vec2(1)), filter);
}

}  // namespace tumbrelin
