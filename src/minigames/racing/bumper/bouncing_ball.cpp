/*
 * Drives a pooled ball from launch to fade. Each step stores the velocity in `oldVel`, and
 * `Rebound` works from that stored value, not from the body's velocity at the touch. `EnterGoal`
 * sets `IsFinish`, which blocks a second score and keeps the launch routine from changing the
 * layer again.
 */
#include "minigames/racing/bumper/bouncing_ball.h"

#include "minigames/racing/bumper/bumper_tags.h"

namespace tumbrelin {

void BouncingBall::OnObjectSpawn() {
  IsFinish = false;
  Self().SetLayer(BumperTags::kLaunched);
  Body& body = Self().Require<Body>();
  body.SetDrag(0);
  body.SetVelocity(Self().Up() * Speed);
  oldVel = Self().Up() * Speed;
  Self().SetOpacity(1).SetScale(1);
  StartRoutine(ChangeLayer());
}

Routine BouncingBall::ChangeLayer() {
  co_await Wait(LaunchTime);
  // A ball that scores before `LaunchTime` is up must stay on the scored layer, or it would meet
  // cars and other balls while it fades.
  if (!IsFinish) Self().SetLayer(BumperTags::kLive);
}

void BouncingBall::OnStep() { oldVel = Self().Require<Body>().Velocity(); }

void BouncingBall::Rebound(const Contact& contact, float factor, bool scatter) {
  const Vec2 n = Normalized(contact.normal);
  Vec2 velocity = oldVel * factor;
  // Mirrors the velocity about the surface: (3, -4) on a normal of (0, 1) has a dot product of -4
  // and becomes (3, 4). The normal may point either way.
  velocity -= 2 * Dot(velocity, n) * n;
  if (scatter) {
    const Vec2 turned = Rotated(velocity, Random().Float(-WallScatter, WallScatter));
    // Never back into the wall.
    if (Dot(turned, n) * Dot(velocity, n) > 0) velocity = turned;
  }
  const float speed = Length(velocity);
  // Scales both parts alike, so the cap keeps the direction: 12 units a second under a cap of 10.5
  // is multiplied by 0.875.
  if (speed > MaxSpeed) velocity *= MaxSpeed / speed;
  Self().Require<Body>().SetVelocity(velocity);
  oldVel = velocity;
}

std::optional<Seat> BouncingBall::EnterGoal(const Contact& contact) {
  if (IsFinish) return std::nullopt;
  for (Seat seat : kSeats) {
    if (!contact.other->HasTag(BumperTags::kGoalOf[seat])) continue;
    IsFinish = true;
    // It meets nothing more, and comes to rest in the net as it fades.
    Self().SetLayer(BumperTags::kScored);
    Self().Require<Body>().SetDrag(ScoredDrag);
    StartRoutine(RemoveObject());
    return seat;
  }
  return std::nullopt;
}

Routine BouncingBall::RemoveObject() {
  constexpr int kFadeSteps = 20;
  for (int step = 1; step <= kFadeSteps; ++step) {
    co_await Wait(FadeTime / kFadeSteps);
    const float left = 1 - static_cast<float>(step) / kFadeSteps;
    Self().SetOpacity(left).SetScale(0.6f + 0.4f * left);
  }
  Self().SetActive(false);
}

}  // namespace tumbrelin
