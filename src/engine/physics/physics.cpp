/*
 * Changes the settings of the current physics world and answers ray, overlap and nearest-collider
 * queries. A search first refreshes the world, so that the solver holds objects where code has
 * just put them, and then lets Box2D offer fixtures near the ray or area. `Passes` drops what the
 * filter rules out, and the fixtures left that meet the ray or area are turned into their
 * colliders. As one collider may own several fixtures, repeats are merged before a result goes
 * back.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"

namespace tumbrelin {
namespace {

const b2World& FreshSolver() {
  PhysicsWorld& world = PhysicsWorld::Current();
  world.Refresh();
  return world.solver;
}

// A collider's layer picks one bit: layer 3 gives 8, so a mask of 9 lets layers 0 and 3 through.
// `ignore` is compared with the collider's body, so a collider without a body is never ignored.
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
    // Box2D asserts that a ray has some length. A zero direction, or a length too small to move
    // the end point, therefore gives an empty list.
    if (length_ > 0 && Distance(from_, to) > 0) FreshSolver().RayCast(this, ToSolver(from_), ToSolver(to));
    std::ranges::sort(hits_, {}, [](const RayHit& hit) { return std::pair(hit.distance, hit.collider->State().id); });
    return std::move(hits_);
  }

 private:
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    constexpr float kSkip = -1;
    ColliderState& collider = ColliderState::Of(*fixture);
    // A ray that starts in one piece of a collider could still strike another piece from outside,
    // so the whole collider is tested, not the fixture.
    if (!Passes(collider, filter_) || collider.Contains(from_)) return kSkip;
    const RayHit hit{&collider.owner.Self(), &collider.owner, FromSolver(point), FromSolver(normal),
                     fraction * length_};
    // With `nearest_only_` the list holds one hit at most, and `begin()` equals `end()` while it
    // is empty. Otherwise the search is by collider, and the hit on its nearest piece stays.
    const auto earlier = nearest_only_ ? hits_.begin() : std::ranges::find(hits_, hit.collider, &RayHit::collider);
    if (earlier == hits_.end()) {
      hits_.push_back(hit);
    } else if (hit.distance < earlier->distance) {
      *earlier = hit;
    }
    // A fraction cuts the ray short there, and 1 keeps its full length. On a ray of 10, a hit at
    // fraction 0.3 has distance 3, and nothing beyond 3 needs reporting.
    return nearest_only_ ? fraction : 1;
  }

  Vec2 from_;
  float length_;
  QueryFilter filter_;
  bool nearest_only_;
  std::vector<RayHit> hits_;
};

/// Each collider once, in the order of making.
void SortAndDeduplicate(std::vector<Collider*>& found) {
  std::ranges::sort(found, {}, [](const Collider* collider) { return collider->State().id; });
  found.erase(std::unique(found.begin(), found.end()), found.end());
}

/// Whether a fixture lies wholly inside a circle, or wholly outside it, as its box in the solver shows; or neither.
std::optional<bool> InsideByBox(const b2Fixture& fixture, const b2CircleShape& circle) {
  // Kept clear of the rim, where only the solver's own test can tell.
  constexpr float kMargin = 1e-3f;
  // Take a circle of radius 5 about the origin. A box from (1, 1) to (2, 2) has its farthest
  // corner at a squared distance of 8: inside. One from (4, 4) to (6, 6) has its nearest at 32:
  // outside. One from (3, 3) to (4, 4) gives 32 and 18: undecided.
  const b2AABB& box = fixture.GetAABB(0);
  const b2Vec2 centre = circle.m_p;
  const b2Vec2 farthest(std::max(centre.x - box.lowerBound.x, box.upperBound.x - centre.x),
                        std::max(centre.y - box.lowerBound.y, box.upperBound.y - centre.y));
  const float inner = circle.m_radius - kMargin;
  if (inner > 0 && farthest.LengthSquared() < inner * inner) return true;
  const b2Vec2 nearest(std::max({box.lowerBound.x - centre.x, centre.x - box.upperBound.x, 0.f}),
                       std::max({box.lowerBound.y - centre.y, centre.y - box.upperBound.y, 0.f}));
  const float outer = circle.m_radius + kMargin;
  if (nearest.LengthSquared() > outer * outer) return false;
  return std::nullopt;
}

b2CircleShape CircleOf(Vec2 centre, float radius) {
  b2CircleShape circle;
  circle.m_p = ToSolver(centre);
  circle.m_radius = std::max(radius, b2_linearSlop);
  return circle;
}

bool Reaches(const b2Fixture& fixture, const b2CircleShape& circle) {
  // A bot's wide circle holds most of what it finds whole, and the rest lies clear of it.
  const std::optional<bool> inside = InsideByBox(fixture, circle);
  return inside ? *inside
                : b2TestOverlap(&circle, 0, fixture.GetShape(), 0, kUnmoved, fixture.GetBody()->GetTransform());
}

/// Whether any piece of the collider in the solver reaches into the circle.
bool Reaches(const ColliderState& collider, const b2CircleShape& circle) {
  return std::ranges::any_of(collider.fixtures, [&](const b2Fixture* fixture) {
    // A disabled body's fixtures have no boxes in the solver, and `InsideByBox` reads one, so this
    // check has to come first.
    return fixture->GetBody()->IsEnabled() && Reaches(*fixture, circle);
  });
}

/// The collider whose object stands nearest a place, of those offered; of those equally near, the first made.
class Nearest {
 public:
  explicit Nearest(Vec2 from) : from_(from) {}

  bool WouldTake(const ColliderState& collider) const {
    return !nearest_ || Beats(Distance(collider.owner.Self().Position(), from_), collider);
  }
  void Offer(const ColliderState& collider) {
    const float distance = Distance(collider.owner.Self().Position(), from_);
    if (nearest_ && !Beats(distance, collider)) return;
    nearest_ = &collider;
    distance_ = distance;
  }
  bool IsWithin(float reach) const { return nearest_ && distance_ <= reach; }
  Collider* Found() const { return nearest_ ? &nearest_->owner : nullptr; }

 private:
  bool Beats(float distance, const ColliderState& collider) const {
    // At equal distances, ids 7 and 12 give 7 in whichever order they come. A collider offered
    // twice does not beat itself, so repeats change nothing.
    return distance < distance_ || (distance == distance_ && collider.id < nearest_->id);
  }

  Vec2 from_;
  const ColliderState* nearest_ = nullptr;
  float distance_ = 0;
};

/// Calls `visit` for each fixture that passes `filter` and reaches into the circle: a collider of many pieces may come
/// more than once.
template <class Visit>
void ForEachColliderInCircle(Vec2 centre, float radius, const QueryFilter& filter, Visit visit) {
  const b2CircleShape circle = CircleOf(centre, radius);
  ForEachFixtureNear(FreshSolver(), BoxAround(circle, kUnmoved), [&](b2Fixture& near) {
    ColliderState& collider = ColliderState::Of(near);
    if (Passes(collider, filter) && Reaches(near, circle)) visit(collider);
  });
}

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
  SortAndDeduplicate(found);
  return found;
}

}  // namespace

void Physics::SetGravity(Vec2 gravity) {
  PhysicsWorld& world = PhysicsWorld::Current();
  world.solver.SetGravity(ToSolver(gravity));
  // Box2D does not move sleeping bodies, so without this they would stay at rest whatever the new
  // gravity.
  for (BodyState* body : world.bodies) body->twin->SetAwake(true);
}

void Physics::SetSweepFarOnly(bool farOnly) { PhysicsWorld::Current().sweepsFarOnly = farOnly; }

void Physics::SetSolverRounds(int velocity, int position) {
  PhysicsWorld& world = PhysicsWorld::Current();
  world.velocityRounds = std::max(velocity, 1);
  world.positionRounds = std::max(position, 1);
}

void Physics::SetLayersCollide(int a, int b, bool collide) { PhysicsWorld::Current().SetLayersCollide(a, b, collide); }

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  // `CanMeet` looks only in the list of its first collider, and the two may come in either order,
  // so each must list the other.
  for (const auto& [own, other] : {std::pair(&a, &b), std::pair(&b, &a)}) {
    std::vector<Ref<Collider>>& ignored = own->State().ignored;
    // Dead entries and any earlier one for the same collider go first, so repeated calls leave one
    // entry, and `ignore` false leaves none.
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
  std::vector<Collider*> found;
  OverlapCircle(centre, radius, filter, found);
  return found;
}

void Physics::OverlapCircle(Vec2 centre, float radius, QueryFilter filter, std::vector<Collider*>& found) {
  found.clear();
  ForEachColliderInCircle(centre, radius, filter, [&](ColliderState& collider) { found.push_back(&collider.owner); });
  SortAndDeduplicate(found);
}

Collider* Physics::NearestInCircle(Vec2 centre, float radius, Vec2 from, QueryFilter filter,
                                   std::vector<Collider*>* found) {
  Nearest nearest(from);
  if (found) {
    found->clear();
    ForEachColliderInCircle(centre, radius, filter, [&](ColliderState& collider) {
      // Only a collider of many pieces can come again.
      if (collider.fixtures.size() == 1 || std::ranges::find(*found, &collider.owner) == found->end()) {
        found->push_back(&collider.owner);
      }
      nearest.Offer(collider);
    });
    return nearest.Found();
  }
  PhysicsWorld& world = PhysicsWorld::Current();
  world.Refresh();
  const b2CircleShape circle = CircleOf(centre, radius);
  const b2AABB around = BoxAround(circle, kUnmoved);
  const auto offer = [&](ColliderState& collider) {
    // The distance test goes before the shape test, which it can spare. `Reaches` is qualified
    // because the name alone would find `Physics::Reaches` here.
    if (nearest.WouldTake(collider) && Passes(collider, filter) && tumbrelin::Reaches(collider, circle))
      nearest.Offer(collider);
  };
  // The squares can stop early only for colliders whose object stands where their pieces are, so
  // those that stand apart are offered beforehand and passed over below.
  for (ColliderState* apart : world.standingApart) offer(*apart);
  // Outwards from `from` in squares, until the nearest found lies within the square: whatever stands nearer stands in
  // a piece of its own that reaches into it. A collider's place may be a little off where its pieces were made.
  constexpr float kFirstReach = 1, kSlack = 0.01f;  // units
  // With the nearest object 3 units away, the squares of reach 1 and 2 cannot end the search, even
  // if the second has already turned it up; at 4 the distance lies within reach and it stops.
  for (float reach = kFirstReach;; reach *= 2) {
    b2AABB square{ToSolver(from - Vec2(reach + kSlack)), ToSolver(from + Vec2(reach + kSlack))};
    // Once the square covers the circle's box, that box is searched instead and the loop ends, so
    // a circle with nothing in it ends it too.
    const bool whole = square.Contains(around);
    ForEachFixtureNear(world.solver, whole ? around : square, [&](b2Fixture& near) {
      ColliderState& collider = ColliderState::Of(near);
      if (!collider.standsApart) offer(collider);
    });
    if (whole || nearest.IsWithin(reach)) break;
  }
  return nearest.Found();
}

bool Physics::Reaches(const Collider& collider, Vec2 centre, float radius) {
  FreshSolver();
  return tumbrelin::Reaches(collider.State(), CircleOf(centre, radius));
}

std::vector<Collider*> Physics::OverlapBox(Vec2 centre, Vec2 size, float rotation, QueryFilter filter) {
  return Overlap(ColliderShape::Box(size), Affine::From(centre, rotation, Vec2(1)), filter);
}

}  // namespace tumbrelin
