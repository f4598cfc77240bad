/*
 * Sends a shot off at a drawn speed and ends it by whichever comes first: its lifetime, slowing
 * until it falls into the water, or touching an object with the player tag.
 */
#include "minigames/aiming/sea_battle/big_cannon_ball.h"

#include "minigames/aiming/sea_battle/ship_player_script.h"
#include "minigames/kit/effects.h"

namespace tumbrelin {

void BigCannonBall::OnStart() {
  ForcePower = Random().Float(MinPower, MaxPower);
  Self().DestroyAfter(LifeTime);
  Body& body = Self().Require<Body>();
  // An impulse is mass times change of speed, so a shot at rest leaves at ForcePower units a
  // second whatever its mass.
  body.AddImpulse(Self().Right() * ForcePower * body.Settings().mass);
}

void BigCannonBall::OnStep() {
  MoveSpeed = Length(Self().Require<Body>().Velocity());
  // A shot already ended by a hit must not splash or leave a mine as well.
  if (MoveSpeed > kSplashSpeed || Self().IsDoomed()) return;
  const Vec2 at = Self().Position();
  Effects::Splash(at, Color::Hex(0xd8f6ff));
  Effects::Ring(at, 0.7f, kWhite.WithAlpha(0.7f), Order::kDecals + 5);
  PlaySound(RandomLook().Pick({"sea_battle/splash1", "sea_battle/splash2"}), 0.55f);
  if (IsMine) Scene::Current().Spawn(Mine, at, Self().Rotation());
  Self().Destroy();
}

void BigCannonBall::OnTriggerEnter(const Contact& contact) {
  if (Self().IsDoomed() || !contact.other->HasTag(kPlayerTag)) return;
  if (auto* ship = contact.other->Get<ShipPlayerScript>()) ship->DestroyPlayer();
  Self().Destroy();
}

}  // namespace tumbrelin
