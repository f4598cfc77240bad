#include "minigames/aiming/pie/pie_bullet_script.h"

#include "core/session/achievement_gate.h"
#include "core/session/keys.h"
#include "minigames/aiming/pie/pie_game_controller.h"
#include "minigames/aiming/pie/pie_tags.h"

namespace tumbrelin {

void PieBulletScript::OnObjectSpawn() {
  // From rest, whatever the pie was doing when the pool took it back: the throw alone decides its flight.
  Body& body = Self().Require<Body>();
  body.Halt();
  body.AddImpulse(Self().Right() * ForcePower);
  MoveSpeed = 0;
  if (!ShotSound.empty()) PlaySound(RandomLook().Pick(ShotSound), 0.55f, RandomLook().Float(0.92f, 1.08f));
  IsShoot = true;
}

float PieBulletScript::Range(float impulse, float mass, float drag) {
  // As the solver does it: each step the speed is damped, and then the pie moves on; it falls in the first step that
  // begins at the falling speed or below.
  float speed = impulse / mass, distance = 0;
  while (speed > kFallSpeed) {
    speed /= 1 + Time::kStep * drag;
    distance += speed * Time::kStep;
  }
  return distance;
}

void PieBulletScript::OnStep() {
  if (!IsShoot) return;
  MoveSpeed = Length(Self().Require<Body>().Velocity());
  if (MoveSpeed > kFallSpeed) return;
  if (Splashes) Splashes(Self().Position());
  Splash();
}

void PieBulletScript::Splash() {
  IsShoot = false;
  ObjectPoller::Instance().SpawnFromPool(PieTags::kSplash, Self().Position(), Self().Rotation());
  Self().SetActive(false);
}

void PieBulletScript::OnTriggerEnter(const Contact& contact) {
  if (!IsShoot) return;
  Object& other = *contact.other;
  if (other.HasTag(PieTags::kBox)) return Splash();
  if (!other.HasTag(kPlayerTag)) return;
  const std::optional<Seat> struck = SeatNamed(other.Name());
  if (!struck || other.Name() == Self().Name()) return Splash();
  auto& controller = RoundController::Current<PieGameController>();
  const Vec2 at = Self().Position();
  if (TeamOf(*struck) == Team::Red) {
    ObjectPoller::Instance().SpawnFromPool(PieTags::kTextBlue, at);
    controller.BlueGoal();
  } else {
    const std::optional<Seat> thrower = SeatNamed(Self().Name());
    if (thrower == Seat::Red) {
      Achievements::CountSolo(PieGameController::kAchievement, Keys::kPieHitCount, PieGameController::kAchievementHits);
    }
    ObjectPoller::Instance().SpawnFromPool(PieTags::kTextRed, at);
    controller.RedGoal();
  }
  Splash();
}

}  // namespace tumbrelin
