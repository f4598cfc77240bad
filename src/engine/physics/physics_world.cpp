#include "engine/physics/physics_world.h"

#include "engine/physics/wall_stop.h"
#include "engine/time/time.h"

namespace tumbrelin {
namespace {

Vec2 RelativeVelocity(const b2Fixture& a, const b2Fixture& b) {
  return FromSolver(a.GetBody()->GetLinearVelocity() - b.GetBody()->GetLinearVelocity());
}

/// The touch of two fixtures of which one is a trigger, if they overlap.
std::optional<Touch> TriggerTouch(b2Fixture& a, b2Fixture& b) {
  const b2Transform& placeA = a.GetBody()->GetTransform();
  const b2Transform& placeB = b.GetBody()->GetTransform();
  if (!b2TestOverlap(a.GetAABB(0), b.GetAABB(0))) return {};
  if (!b2TestOverlap(a.GetShape(), 0, b.GetShape(), 0, placeA, placeB)) return {};
  const b2AABB boxA = BoxAround(*a.GetShape(), placeA);
  const b2AABB boxB = BoxAround(*b.GetShape(), placeB);
  const b2AABB shared{b2Max(boxA.lowerBound, boxB.lowerBound), b2Min(boxA.upperBound, boxB.upperBound)};
  return Touch{.a = &ColliderState::Of(a),
               .b = &ColliderState::Of(b),
               .isTrigger = true,
               .point = FromSolver(shared.GetCenter()),
               .normal = MeasurePenetration(*a.GetShape(), placeA, *b.GetShape(), placeB).way,
               .relativeVelocity = RelativeVelocity(a, b)};
}

/// Calls `read` on each entry of a stale list. What is present but not awake yet stays listed, because it would not
/// hear of being switched off.
template <class State, class Read>
void ReadAll(std::vector<State*>& list, Read read) {
  std::erase_if(list, [&](State* state) {
    read(*state);
    state->stale = !state->owner.IsLive() && state->owner.IsEnabled() && state->owner.Self().IsActive();
    return !state->stale;
  });
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
  solver.SetContactFilter(this);
  solver.SetContactListener(this);
  const b2BodyDef ground;
  for (b2Body*& body : grounds_) body = solver.CreateBody(&ground);
  meets_.fill(kAllLayers);
}

void PhysicsWorld::Refresh() {
  if (staleBodies.empty() && staleColliders.empty()) return;
  walkers_.clear();
  ReadStale();
  bool stopped = false;
  for (BodyState* walker : walkers_) stopped |= StopAtWalls(*walker, *this);
  if (stopped) ReadStale();
}

void PhysicsWorld::ReadStale() {
  ReadAll(staleBodies, [this](BodyState& body) {
    if (body.Read()) walkers_.push_back(&body);
  });
  ReadAll(staleColliders, [](ColliderState& collider) { collider.Read(); });
}

void PhysicsWorld::BeginStep() {
  Refresh();
  for (BodyState* body : bodies) body->BeginStep();
}

void PhysicsWorld::Step() {
  Refresh();
  for (BodyState* body : bodies) {
    if (body->massStale) body->ApplyMass();
  }
  // Where only what goes far is to be swept, that is done here, but Box2D still sweeps all while a fast body is about,
  // which it also sweeps against the other moving ones.
  const bool sweepsAll = !sweepsFarOnly || std::ranges::any_of(bodies, [](const BodyState* body) {
    return body->settings.fast && body->twin->IsEnabled() && body->twin->IsAwake();
  });
  solver.SetContinuousPhysics(sweepsAll);
  for (BodyState* body : bodies) {
    body->swept = !sweepsAll && body->twin->IsEnabled() && body->twin->IsAwake() &&
                  body->settings.type != BodyType::Static && !body->frozen;
    if (!body->swept) continue;
    body->sweepCentre = body->twin->GetWorldCenter();
    body->sweepAngle = body->twin->GetAngle();
  }
  solver.Step(Time::kStep, velocityRounds, positionRounds);
  for (BodyState* body : bodies) {
    if (body->swept && body->IsDynamic()) StopFastAtWalls(*body);
  }

  // Parents first, since placing one moves its children.
  if (!std::ranges::is_sorted(bodies, {}, &BodyState::depth)) std::ranges::stable_sort(bodies, {}, &BodyState::depth);
  for (BodyState* body : bodies) {
    if (body->twin->IsEnabled()) body->EndStep();
  }
  // Sleeping bodies go on touching, though the solver says no more about them.
  for (b2Contact* contact = solver.GetContactList(); contact; contact = contact->GetNext()) {
    const bool asleep = !contact->GetFixtureA()->GetBody()->IsAwake() && !contact->GetFixtureB()->GetBody()->IsAwake();
    if (asleep && contact->IsTouching()) NoteContact(*contact);
  }
  Refresh();

  touches.KeepUnchangedTriggers();
  for (ColliderState* collider : changedColliders) LookAround(*collider);
  touches.Compare();
  for (ColliderState* collider : changedColliders) {
    collider->changed = collider->wasSwitchedOff = collider->wasDeactivated = false;
  }
  changedColliders.clear();
  for (BodyState* body : bodies) body->wasDeactivated = false;
  touches.Deliver();
}

void PhysicsWorld::EndFrame() {
  Refresh();
  const float behind = 1 - Time::StepFraction();
  for (BodyState* body : bodies) {
    if (body->twin->IsEnabled()) body->Interpolate(behind);
  }
}

void PhysicsWorld::SceneUnloaded() {
  solver.SetGravity({0, 0});
  sweepsFarOnly = false;
  velocityRounds = kVelocityRounds;
  positionRounds = kPositionRounds;
  meets_.fill(kAllLayers);
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
  if (((meets_.at(a) & MaskOf(b)) != 0) == collide) return;
  meets_.at(a) ^= MaskOf(b);
  if (a != b) meets_.at(b) ^= MaskOf(a);
  // Whatever meets anything does so with a body's collider on one side.
  for (BodyState* body : bodies) {
    for (ColliderState* collider : body->colliders) collider->MarkForRebuild();
  }
}

bool PhysicsWorld::CanMeet(const ColliderState& a, const ColliderState& b) const {
  return a.body != b.body && (meets_[a.layer] & MaskOf(b.layer)) &&
         std::ranges::find(a.ignored, &b.owner, &Ref<Collider>::Get) == a.ignored.end();
}

bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  return !a->IsSensor() && !b->IsSensor() && CanMeet(ColliderState::Of(*a), ColliderState::Of(*b));
}

void PhysicsWorld::NoteContact(b2Contact& contact) {
  b2WorldManifold manifold;
  contact.GetWorldManifold(&manifold);
  touches.Add({.a = &ColliderState::Of(*contact.GetFixtureA()),
               .b = &ColliderState::Of(*contact.GetFixtureB()),
               .isTrigger = false,
               .point = FromSolver(manifold.points[0]),
               .normal = FromSolver(manifold.normal),
               .relativeVelocity = RelativeVelocity(*contact.GetFixtureA(), *contact.GetFixtureB())});
}

void PhysicsWorld::LookAround(ColliderState& collider) {
  // A solid that moves can only touch triggers here. Where they are few, trying each of them costs less than a search
  // of the tree, which would turn up every part of a ragdoll beside it.
  constexpr std::size_t kFewTriggers = 24;
  if (!collider.isTrigger && !collider.IsWall() && triggers.size() <= kFewTriggers) {
    // The first pieces that meet make the touch.
    const auto meet = [&](const ColliderState& trigger) {
      for (b2Fixture* near : trigger.fixtures) {
        if (!near->GetBody()->IsEnabled()) continue;
        for (b2Fixture* own : collider.fixtures) {
          if (const std::optional<Touch> touch = TriggerTouch(*own, *near)) return touches.Add(*touch);
        }
      }
    };
    for (ColliderState* trigger : triggers) {
      if (!CanMeet(collider, *trigger) || (trigger->changed && trigger->id < collider.id)) continue;
      if (!touches.Has(collider, *trigger, true)) meet(*trigger);
    }
    return;
  }
  // The last collider found to meet this one: the rest of its pieces, which tend to come together, count no more.
  const ColliderState* met = nullptr;
  for (b2Fixture* own : collider.fixtures) {
    ForEachFixtureNear(solver, own->GetAABB(0), [&](b2Fixture& near) {
      const ColliderState& other = ColliderState::Of(near);
      if (&other == met || !CanMeet(collider, other)) return;
      if (collider.isTrigger || other.isTrigger) {
        // When both have changed, one look is enough; and once two have met, their other pieces count no more.
        if (other.changed && other.id < collider.id) return;
        if (touches.Has(collider, other, true)) {
          met = &other;
        } else if (const std::optional<Touch> touch = TriggerTouch(*own, near)) {
          touches.Add(*touch);
          met = &other;
        }
      } else if (collider.IsWall()) {
        // Box2D lets a body sleep on while a wall is moved into it.
        near.GetBody()->SetAwake(true);
      }
    });
  }
}

}  // namespace tumbrelin
