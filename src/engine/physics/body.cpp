/*
 * Connects a body component to its twin in the physics solver. Setters keep the requested value in
 * the settings and pass it on to the twin, which is given zero instead where a freeze forbids
 * motion. Switching off and teleporting leave flags on the state.
 */
#include "engine/physics/body.h"

#include "engine/physics/physics_world.h"

namespace tumbrelin {

Body::Body(BodySettings settings) : state_(std::make_unique<BodyState>(*this, settings)) {}
Body::~Body() = default;

// Sends every stored setting through its setter, so that the twin agrees with it and the mass gets
// its lower limit.
void Body::OnAttached() {
  const BodySettings settings = Settings();
  SetType(settings.type);
  SetMass(settings.mass);
  SetDrag(settings.drag);
  SetAngularDrag(settings.angularDrag);
  SetGravityScale(settings.gravityScale);
  SetFreezeRotation(settings.freezeRotation);
  state_->MarkStale();
  for (Collider* collider : Self().GetAllInChildren<Collider>()) collider->State().MarkStale();
}

void Body::OnEnabled() { state_->MarkStale(); }
void Body::OnPlacementChanged() { state_->Moved(); }

void Body::OnDisabled() {
  Halt();
  state_->jumped = true;
  // Set only if the object itself is inactive, not when just this component is disabled; an
  // earlier true is kept.
  state_->wasDeactivated |= !Self().IsActive();
  state_->MarkStale();
}

Vec2 Body::Velocity() const { return FromSolver(state_->twin->GetLinearVelocity()); }

void Body::SetVelocity(Vec2 velocity) {
  state_->twin->SetLinearVelocity(ToSolver(state_->frozen ? Vec2(0) : velocity));
}

float Body::AngularVelocity() const { return Degrees(state_->twin->GetAngularVelocity()); }

void Body::SetAngularVelocity(float degreesPerSecond) {
  state_->twin->SetAngularVelocity(Settings().freezeRotation ? 0 : Radians(degreesPerSecond));
}

void Body::Halt() {
  SetVelocity(Vec2(0));
  SetAngularVelocity(0);
}

void Body::AddForce(Vec2 force) { state_->twin->ApplyForceToCenter(ToSolver(force), true); }

void Body::AddForceAt(Vec2 force, Vec2 worldPoint) {
  // The torque depends on where the point lies from the centre of mass, so the world is refreshed
  // first.
  PhysicsWorld::Current().Refresh();
  state_->twin->ApplyForce(ToSolver(force), ToSolver(worldPoint), true);
}

void Body::AddTorque(float torque) { state_->twin->ApplyTorque(torque, true); }

void Body::AddImpulse(Vec2 impulse) {
  // An impulse of 6 on a mass of 2 adds 3 to the velocity. A body frozen in position stays at
  // zero, through SetVelocity.
  if (state_->IsDynamic()) SetVelocity(Velocity() + impulse / Settings().mass);
}

void Body::Teleport(Vec2 position) {
  Self().SetPosition(position);
  for (Body* body : Self().GetAllInChildren<Body>()) {
    body->state_->jumped = true;
    body->state_->MarkStale();
  }
}

const BodySettings& Body::Settings() const { return state_->settings; }

void Body::SetType(BodyType type) {
  state_->settings.type = type;
  state_->twin->SetType(type == BodyType::Dynamic     ? b2_dynamicBody
                        : type == BodyType::Kinematic ? b2_kinematicBody
                                                      : b2_staticBody);
  // Box2D recomputes the mass from the fixtures when the type changes, so ours is applied again.
  state_->ApplyMass();
  for (ColliderState* collider : state_->colliders) collider->MarkForRebuild();
}

void Body::SetMass(float mass) {
  constexpr float kLeastMass = 1e-4f;
  // A mass of 0 is stored as 0.0001, which keeps the division in AddImpulse finite.
  state_->settings.mass = std::max(mass, kLeastMass);
  state_->ApplyMass();
}

void Body::SetDrag(float drag) {
  state_->settings.drag = drag;
  state_->twin->SetLinearDamping(drag);
}

void Body::SetAngularDrag(float drag) {
  state_->settings.angularDrag = drag;
  state_->twin->SetAngularDamping(drag);
}

void Body::SetGravityScale(float scale) {
  state_->settings.gravityScale = scale;
  // The settings keep the requested scale even while frozen, so that unfreezing can restore it.
  state_->twin->SetGravityScale(state_->frozen ? 0 : scale);
  state_->twin->SetAwake(true);
}

void Body::SetFreezeRotation(bool frozen) {
  state_->settings.freezeRotation = frozen;
  // Compared with the twin, not the settings: OnAttached passes in the stored value, which would
  // always look unchanged.
  if (state_->twin->IsFixedRotation() == frozen) return;
  state_->twin->SetFixedRotation(frozen);
  state_->ApplyMass();
}

void Body::SetFreezePosition(bool frozen) {
  // The flag must change before the calls below, which read it. With a gravity scale of 2,
  // freezing gives the twin 0 and unfreezing gives it 2 again; the velocity restarts from zero
  // either way.
  if (std::exchange(state_->frozen, frozen) == frozen) return;
  state_->ApplyMass();
  SetVelocity(Vec2(0));
  SetGravityScale(Settings().gravityScale);
}

}  // namespace tumbrelin
