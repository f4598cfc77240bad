#include "engine/physics/wall_stop.h"

#include "engine/physics/physics_world.h"

namespace tumbrelin {
namespace {

/// Enough for a corner, where one wall pushes the body into the other.
constexpr int kMostPushes = 6;
/// The body is left this far in, so that the contact lasts.
constexpr float kRestingDepth = b2_linearSlop;

struct Encounter {
  const b2Fixture* own;
  const b2Fixture* wall;
};

std::vector<Encounter> FindEncounters(const BodyState& body, const PhysicsWorld& world) {
  const float walk = Distance(body.walkedFrom, FromSolver(body.twin->GetWorldCenter()));
  const b2Vec2 reach(walk, walk);
  std::vector<Encounter> encounters;
  for (const ColliderState* collider : body.colliders) {
    if (collider->isTrigger) continue;
    for (const b2Fixture* own : collider->fixtures) {
      const b2AABB& box = own->GetAABB(0);
      ForEachFixtureNear(world.solver, {box.lowerBound - reach, box.upperBound + reach}, [&](b2Fixture& near) {
        const ColliderState& other = ColliderState::Of(near);
        if (other.IsWall() && world.CanMeet(*collider, other) && !body.IsHingedTo(*near.GetBody())) {
          encounters.push_back({own, &near});
        }
      });
    }
  }
  return encounters;
}

/// What brings the body's centre back to this side of the first wall between `from` and `to`.
std::optional<Vec2> BackAcrossWall(const std::vector<Encounter>& encounters, Vec2 from, Vec2 to) {
  if (Distance(from, to) < b2_linearSlop) return {};
  b2RayCastInput ray{ToSolver(from), ToSolver(to), 1};
  std::optional<Vec2> back;
  for (const Encounter& encounter : encounters) {
    b2RayCastOutput hit;
    if (!encounter.wall->RayCast(&hit, ray, 0)) continue;
    ray.maxFraction = hit.fraction;
    const Vec2 normal = FromSolver(hit.normal);
    back = normal * (Dot(from - to, normal) * (1 - hit.fraction) + b2_polygonRadius);
  }
  return back;
}

/// What takes the body out of the wall that it is deepest in.
std::optional<Vec2> OutOfWall(const std::vector<Encounter>& encounters, const b2Transform& placement) {
  Penetration deepest;
  for (const auto& [own, wall] : encounters) {
    const Penetration found =
        MeasurePenetration(*wall->GetShape(), wall->GetBody()->GetTransform(), *own->GetShape(), placement);
    if (found.depth > deepest.depth) deepest = found;
  }
  // The solver itself leaves up to three times the resting depth.
  if (deepest.depth <= 3 * kRestingDepth) return {};
  return deepest.way * (deepest.depth - kRestingDepth);
}

}  // namespace

bool StopAtWalls(BodyState& body, const PhysicsWorld& world) {
  const std::vector<Encounter> encounters = FindEncounters(body, world);
  if (encounters.empty()) return false;
  b2Transform placement = body.twin->GetTransform();
  int pushes = 0;
  for (; pushes < kMostPushes; ++pushes) {
    const Vec2 centre = FromSolver(b2Mul(placement, body.twin->GetLocalCenter()));
    std::optional<Vec2> push = BackAcrossWall(encounters, body.walkedFrom, centre);
    if (!push) push = OutOfWall(encounters, placement);
    if (!push) break;
    placement.p += ToSolver(*push);
  }
  if (pushes == 0) return false;
  // Wedged so tightly that it is still being pushed through a wall: it stays where it was.
  const Vec2 centre = FromSolver(b2Mul(placement, body.twin->GetLocalCenter()));
  if (BackAcrossWall(encounters, body.walkedFrom, centre)) placement.p += ToSolver(body.walkedFrom - centre);
  body.twin->SetTransform(placement.p, body.twin->GetAngle());
  body.Write();
  return true;
}

}  // namespace tumbrelin
