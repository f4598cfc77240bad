#include "engine/physics/wall_stop.h"

#include <array>
#include <optional>
#include <span>

#include <box2d/b2_time_of_impact.h>

#include "engine/physics/physics_world.h"

namespace tumbrelin {
namespace {

/// Enough for a corner, where one wall pushes the body into the other.
constexpr int kMostPushes = 6;
/// The body is left this far in, so that the contact lasts.
constexpr float kRestingDepth = b2_linearSlop;
/// A part that goes less far than this in a step sinks into a wall no deeper than that, which nobody sees, and cannot
/// get through one. Units.
constexpr float kSweptMotion = 0.02f;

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

/// How a body moves over the step, as Box2D sweeps it.
b2Sweep SweepOf(const BodyState& body) {
  b2Sweep sweep;
  sweep.localCenter = body.twin->GetLocalCenter();
  sweep.c0 = body.sweepCentre;
  sweep.a0 = body.sweepAngle;
  sweep.c = body.twin->GetWorldCenter();
  sweep.a = body.twin->GetAngle();
  sweep.alpha0 = 0;
  return sweep;
}

/// Of a wall that may move: a body that is not dynamic, or the scenery.
b2Sweep SweepOfWall(const b2Fixture& wall) {
  const ColliderState& collider = ColliderState::Of(const_cast<b2Fixture&>(wall));
  const b2Body& holder = *wall.GetBody();
  b2Sweep sweep;
  sweep.localCenter = holder.GetLocalCenter();
  sweep.c = holder.GetWorldCenter();
  sweep.a = holder.GetAngle();
  const bool moved = collider.body && collider.body->swept;
  sweep.c0 = moved ? collider.body->sweepCentre : sweep.c;
  sweep.a0 = moved ? collider.body->sweepAngle : sweep.a;
  sweep.alpha0 = 0;
  return sweep;
}

/// How far any point of a fixture can have gone in the step, given its box where it is now.
float MotionOf(const b2AABB& box, const b2Sweep& sweep) {
  const b2Vec2 corner(std::max(sweep.c.x - box.lowerBound.x, box.upperBound.x - sweep.c.x),
                      std::max(sweep.c.y - box.lowerBound.y, box.upperBound.y - sweep.c.y));
  return b2Distance(sweep.c0, sweep.c) + std::abs(sweep.a - sweep.a0) * corner.Length();
}

/// Whether a fixture placed so overlaps another by more than `depth`.
bool OverlapDeeper(const b2Fixture& own, int ownChild, const b2Transform& placement, const b2Fixture& other,
                   int otherChild, float depth) {
  b2DistanceInput input;
  input.proxyA.Set(own.GetShape(), ownChild);
  input.proxyB.Set(other.GetShape(), otherChild);
  input.transformA = placement;
  input.transformB = other.GetBody()->GetTransform();
  input.useRadii = false;
  b2SimplexCache cache;
  cache.count = 0;
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  // Cores that meet overlap by their radii at least, however much more.
  return output.distance < own.GetShape()->m_radius + other.GetShape()->m_radius - depth || output.distance <= 0;
}

/// A contact that the solver has between a part of a body that has gone far and a wall.
struct WallContact {
  const b2Fixture* own;
  const b2Fixture* wall;
  int ownChild, wallChild;
  b2AABB ownBox, wallBox;  ///< Where the step left them.
  bool through;            ///< The part went far enough to have passed through the wall.
};

b2AABB BoxOf(const b2Fixture& fixture, int child, const b2Transform& placement) {
  b2AABB box;
  fixture.GetShape()->ComputeAABB(&box, placement, child);
  return box;
}

/// Whether the middle of a part has gone from one side of a thin wall's line to the other.
bool Crossed(const WallContact& contact, const b2Transform& from) {
  const auto& edge = static_cast<const b2EdgeShape&>(*contact.wall->GetShape());
  const b2Transform& placement = contact.wall->GetBody()->GetTransform();
  const b2Vec2 start = b2Mul(placement, edge.m_vertex1);
  const b2Vec2 across = b2Cross(b2Mul(placement.q, edge.m_vertex2 - edge.m_vertex1), 1.f);
  const auto side = [&](const b2AABB& box) { return b2Dot(box.GetCenter() - start, across); };
  return side(BoxOf(*contact.own, contact.ownChild, from)) * side(contact.ownBox) <= 0;
}

}  // namespace

void StopFastAtWalls(BodyState& body) {
  const b2Sweep sweep = SweepOf(body);
  const float motion = b2Distance(sweep.c0, sweep.c) + std::abs(sweep.a - sweep.a0) * body.reach;
  if (motion <= kSweptMotion) return;
  // Where it began the step, which only a thin wall needs, and which costs a turn to work out.
  std::optional<b2Transform> from;
  const auto start = [&]() -> const b2Transform& {
    if (!from) sweep.GetTransform(&from.emplace(), 0);
    return *from;
  };
  // The solver has met every wall whose box the body's way crosses. Of its parts only those that went far matter.
  constexpr std::size_t kMostContacts = 32;
  std::array<WallContact, kMostContacts> contacts;
  std::size_t count = 0;
  for (const b2ContactEdge* edge = body.twin->GetContactList(); edge && count < kMostContacts; edge = edge->next) {
    const b2Contact& contact = *edge->contact;
    const bool ownIsA = contact.GetFixtureA()->GetBody() == body.twin;
    const b2Fixture& own = *(ownIsA ? contact.GetFixtureA() : contact.GetFixtureB());
    const b2Fixture& wall = *(ownIsA ? contact.GetFixtureB() : contact.GetFixtureA());
    if (!contact.IsEnabled() || wall.GetBody()->GetType() == b2_dynamicBody) continue;
    WallContact& found = contacts[count];
    found = {&own, &wall, ownIsA ? contact.GetChildIndexA() : contact.GetChildIndexB(),
             ownIsA ? contact.GetChildIndexB() : contact.GetChildIndexA()};
    found.ownBox = BoxOf(own, found.ownChild, body.twin->GetTransform());
    const float moved = MotionOf(found.ownBox, sweep);
    if (moved <= kSweptMotion) continue;
    found.wallBox = BoxOf(wall, found.wallChild, wall.GetBody()->GetTransform());
    const bool thin = wall.GetType() == b2Shape::e_edge;
    const float wallWidth = thin ? 2 * wall.GetShape()->m_radius : WidthOf(*wall.GetShape());
    found.through = moved > (body.thinnest + wallWidth) / 2 && (!thin || Crossed(found, start()));
    ++count;
  }
  if (count == 0) return;
  // Stopped where it first touched a wall that it went through, it meets that wall in the next step.
  float first = 1;
  for (const WallContact& contact : std::span(contacts.data(), count)) {
    if (!contact.through) continue;
    b2TOIInput input;
    input.proxyA.Set(contact.own->GetShape(), contact.ownChild);
    input.proxyB.Set(contact.wall->GetShape(), contact.wallChild);
    input.sweepA = sweep;
    input.sweepB = SweepOfWall(*contact.wall);
    input.tMax = first;
    b2TOIOutput output;
    b2TimeOfImpact(&output, &input);
    // Touching at the start, it is on the near side.
    if (output.state == b2TOIOutput::e_touching && output.t > 0) first = std::min(first, output.t);
  }
  b2Transform placement = body.twin->GetTransform();
  float angle = sweep.a;
  bool moved = false;
  if ((1 - first) * motion > kSweptMotion) {
    sweep.GetTransform(&placement, first);
    angle = sweep.a0 + first * (sweep.a - sweep.a0);
    moved = true;
  }
  // Pressed deep into a wall on the near side, it is set back out of it, keeping the rest of its way.
  for (int push = 0; push < kMostPushes; ++push) {
    Penetration deepest;
    for (const WallContact& contact : std::span(contacts.data(), count)) {
      const b2Fixture& own = *contact.own;
      const b2AABB ownBox = moved ? BoxOf(own, contact.ownChild, placement) : contact.ownBox;
      if (!b2TestOverlap(ownBox, contact.wallBox) ||
          !OverlapDeeper(own, contact.ownChild, placement, *contact.wall, contact.wallChild, kSweptMotion)) {
        continue;
      }
      const Penetration found = MeasurePenetration(*contact.wall->GetShape(), contact.wall->GetBody()->GetTransform(),
                                                   *own.GetShape(), placement);
      if (found.depth > deepest.depth) deepest = found;
    }
    if (deepest.depth <= kSweptMotion) break;
    placement.p += ToSolver(deepest.way * (deepest.depth - kRestingDepth));
    moved = true;
  }
  if (moved) body.twin->SetTransform(placement.p, angle);
}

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
