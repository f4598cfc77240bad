#include "engine/physics/body_state.h"

#include <limits>

#include "engine/physics/physics_world.h"

namespace tumbrelin {
namespace {

/// Code that moves a body further than this at once is putting it somewhere else.
constexpr float kLongestWalk = 1;
/// Box2D cannot lock a position, so a frozen body is too heavy to push, and is put back after every step.
constexpr float kFrozenMass = 1e7f;
/// Rotational inertia for each unit of mass, of a body without solid colliders.
constexpr float kBareInertia = 1;

}  // namespace

BodyState::BodyState(Body& owner, BodySettings settings) : owner(owner), settings(settings) {
  b2BodyDef definition;
  definition.enabled = false;
  definition.bullet = settings.fast;
  twin = PhysicsWorld::Current().solver.CreateBody(&definition);
  PhysicsWorld::Current().bodies.push_back(this);
}

BodyState::~BodyState() {
  PhysicsWorld& world = PhysicsWorld::Current();
  while (!colliders.empty()) {
    colliders.back()->MarkStale();
    colliders.back()->Join(nullptr);
  }
  world.solver.DestroyBody(twin);
  std::erase(world.bodies, this);
  if (stale) std::erase(world.staleBodies, this);
}

void BodyState::MarkStale() {
  if (!std::exchange(stale, true)) PhysicsWorld::Current().staleBodies.push_back(this);
}

void BodyState::Moved() {
  const BodyState* placing = PhysicsWorld::Current().placing;
  // Placed where the solver has it, it has nothing to read; and a moving body that one above it carries off is put
  // back in the same step.
  if (placing == this) return;
  if (placing && IsDynamic() && twin->IsEnabled()) {
    carried = true;
    return;
  }
  MarkStale();
}

bool BodyState::Read() {
  depth = 0;
  for (const Object* above = owner.Self().Parent(); above; above = above->Parent()) ++depth;

  const bool present = owner.IsEnabled() && owner.Self().IsActive();
  const Pose pose = ObjectPose();
  const bool jumps = std::exchange(jumped, false) || !present || !twin->IsEnabled() ||
                     Distance(pose.position, objectPose.position) > kLongestWalk;
  const bool moved = pose != objectPose;
  if (moved) {
    walkedFrom = FromSolver(twin->GetWorldCenter());
    // By the shortest turn: hinges count whole turns.
    const float turn = DeltaAngle(SolverPose().degrees, pose.degrees);
    twin->SetTransform(ToSolver(pose.position), twin->GetAngle() + Radians(turn));
    twin->SetAwake(true);
    objectPose = pose;
    solverPose = SolverPose();
  }
  if (jumps) {
    stepStart = SolverPose();
    stepMotion = {};
    owner.Self().SetDrawLag(Vec2(0), 0);
  }
  if (present != twin->IsEnabled()) {
    twin->SetEnabled(present);
    twin->SetAwake(true);
    for (ColliderState* collider : colliders) collider->MarkStale();
  }
  return moved && !jumps && IsDynamic() && !frozen;
}

void BodyState::Write(bool heard) {
  solverPose = SolverPose();
  Object& object = owner.Self();
  // A turn too small to see is left out, so that a body at rest keeps the angle that code gave it.
  const bool turns = std::abs(DeltaAngle(object.Rotation(), solverPose.degrees)) > 1e-3f;
  if (heard) {
    object.PutBack(solverPose.position, turns ? std::optional(solverPose.degrees) : std::nullopt);
  } else if (turns) {
    object.SetPlacement(solverPose.position, solverPose.degrees);
  } else {
    object.SetPosition(solverPose.position);
  }
  objectPose = ObjectPose();
}

void BodyState::ApplyMass() {
  massStale = false;
  float area = 0;
  float inertia = 0;
  Vec2 moment(0);
  for (const b2Fixture* fixture = twin->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    if (fixture->IsSensor()) continue;
    b2MassData piece;
    fixture->GetShape()->ComputeMass(&piece, 1);
    area += piece.mass;
    inertia += piece.I;
    moment += FromSolver(piece.center) * piece.mass;
  }
  const Vec2 centre = area > 0 && !frozen ? moment / area : Vec2(0);
  // Kept clear of zero about the centre, where rounding could otherwise take a tiny, far collider.
  const float spread = area > 0 ? std::max(inertia / area, Dot(centre, centre) * 1.001f + 1e-4f) : kBareInertia;
  const b2MassData mass{frozen ? kFrozenMass : settings.mass, ToSolver(centre), settings.mass * spread};
  twin->SetMassData(&mass);
  reach = 0;
  thinnest = std::numeric_limits<float>::max();
  const b2Transform around(-mass.center, b2Rot(0));
  for (const b2Fixture* fixture = twin->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    if (fixture->IsSensor()) continue;
    const b2AABB box = BoxAround(*fixture->GetShape(), around);
    const b2Vec2 corner(std::max(-box.lowerBound.x, box.upperBound.x), std::max(-box.lowerBound.y, box.upperBound.y));
    reach = std::max(reach, corner.Length());
    thinnest = std::min(thinnest, WidthOf(*fixture->GetShape()));
  }
}

bool BodyState::IsHingedTo(const b2Body& other) const {
  for (const b2JointEdge* edge = twin->GetJointList(); edge; edge = edge->next) {
    if (edge->other == &other && !edge->joint->GetCollideConnected()) return true;
  }
  return false;
}

void BodyState::EndStep() {
  if (frozen) {
    twin->SetLinearVelocity({0, 0});
    if (SolverPose().position != solverPose.position) {
      twin->SetTransform(ToSolver(solverPose.position), twin->GetAngle());
    }
  }
  // A dynamic body also stays put when a body above it in the tree has carried its object off. Whatever hears of
  // moves on it and below it heard of that, in this same step, so putting it back tells only what has not.
  const bool wasCarried = std::exchange(carried, false);
  if (SolverPose() != solverPose || wasCarried || (stale && IsDynamic())) {
    PhysicsWorld& world = PhysicsWorld::Current();
    world.placing = settings.type == BodyType::Static ? nullptr : this;
    Write(wasCarried);
    world.placing = nullptr;
  }
  stepMotion = {solverPose.position - stepStart.position, DeltaAngle(stepStart.degrees, solverPose.degrees)};
}

void BodyState::Interpolate(float behind) {
  Object& object = owner.Self();
  if (!IsDynamic() && object.Parent()) {
    // One that is carried by a body above it is drawn where that one is drawn.
    object.SetDrawLag(Vec2(0), 0);
    const Affine drawn = object.Drawn();
    const Affine& actual = object.World();
    if (drawn.origin != actual.origin || drawn.x != actual.x) return;
  }
  // Its own, in place of whatever lag it would inherit from a body above it.
  object.SetDrawLag(-stepMotion.position * behind, -stepMotion.degrees * behind, false);
}

}  // namespace tumbrelin
