/*
 * Drives a body from accelerations: Steer adds them to its velocity and picks clip and footsteps
 * to match. The helpers return accelerations to pass to it, though Arrive also stops the body once
 * it is within targetRadius. LookWhereYoureGoing reads the velocity, so it belongs after Steer.
 */
#include "core/minigame/bots/steering_basics.h"

#include <numeric>

#include "core/figure/figure_clips.h"
#include "engine/time/time.h"

namespace tumbrelin {
namespace {

constexpr float kShipStroke = 1.5f;  // seconds

}  // namespace

void SteeringBasics::OnCreated() {
  rb = Self().Require<Body>();
  if (!IsSeaBattle) return;
  Steps.Stride = kShipStroke;
  if (!Anim) Anim = Self().Get<Animator>();
}

void SteeringBasics::Steer(Vec2 acceleration) {
  if (!IsSMove) {
    // The next walk then begins with a full stride.
    Steps.Rest();
    rb->SetVelocity(Vec2(0));
    if (Anim && IsSeaBattle) Anim->Stop();
    if (Anim && !IsSeaBattle && !RocketGame) Anim->Play(FigureClips::kIdle);
    return;
  }
  const Vec2 velocity = rb->Velocity() + acceleration * Time::Delta();
  if (Anim && RocketGame && !IsSeaBattle) return rb->SetVelocity(velocity);
  rb->SetVelocity(ClampLength(velocity, maxVelocity));
  if (Anim) Anim->Play(IsSeaBattle ? std::string_view("ShipMoveAnimation") : FigureClips::kRun);
  if (!IsNotMyAI) Steps.Walk();
}

Vec2 SteeringBasics::Arrive(Vec2 target) {
  const Vec2 offset = target - Self().Position();
  if (Length(offset) < targetRadius) {
    rb->SetVelocity(Vec2(0));
    return Vec2(0);
  }
  // Beyond slowRadius the wanted speed is maxVelocity, and inside it falls with the distance. By
  // default, a resting body half a unit away wants 1.75, which over 0.1 seconds asks for 17.5 and
  // is cut to 10.
  const Vec2 wanted = Normalized(offset) * maxVelocity * Clamp01(Length(offset) / slowRadius);
  return ClampLength((wanted - rb->Velocity()) / timeToTarget, maxAcceleration);
}

Vec2 SteeringBasics::Interpose(const Body& a, const Body& b) {
  const Vec2 middle = (a.Self().Position() + b.Self().Position()) / 2.f;
  // The time to reach the present middle at full speed; the target is moved on by the mean
  // velocity for that long.
  const float seconds = Distance(middle, Self().Position()) / maxVelocity;
  return Arrive(middle + (a.Velocity() + b.Velocity()) / 2.f * seconds);
}

void SteeringBasics::LookWhereYoureGoing() {
  if (!smoothing) return LookAtDirection(rb->Velocity());
  velocitySamples.push_back(rb->Velocity());
  if (std::ssize(velocitySamples) > numSamplesForSmoothing) velocitySamples.erase(velocitySamples.begin());
  // The sum points the same way as the mean, so no division is needed.
  LookAtDirection(std::accumulate(velocitySamples.begin(), velocitySamples.end(), Vec2(0)));
}

void SteeringBasics::LookAtDirection(Vec2 direction) {
  // A zero direction has no angle, so a resting body keeps its facing.
  if (Normalized(direction) != Vec2(0)) LookAtDirection(AngleOf(direction));
}

void SteeringBasics::LookAtDirection(float degrees) {
  Self().SetRotation(LerpAngle(Self().Rotation(), degrees, turnSpeed * Time::Delta()));
}

bool SteeringBasics::IsFacing(Vec2 target, float cosine) const {
  // A cosine of 1 means straight ahead, and 0 allows a quarter turn to either side.
  return Dot(Self().Right(), Normalized(target - Self().Position())) >= cosine;
}

}  // namespace tumbrelin
