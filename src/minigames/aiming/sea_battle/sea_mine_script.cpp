/*
 * Turns a mine slowly towards the ship it senses and nudges it along, until its timer or a ship's
 * touch ends it.
 */
#include "minigames/aiming/sea_battle/sea_mine_script.h"

#include "minigames/aiming/sea_battle/ship_player_script.h"
#include "minigames/kit/effects.h"

namespace tumbrelin {

void seaMineScript::OnStart() {
  PlaySound("sea_battle/mine", 0.6f);
  CallAfter(LifeTime, &seaMineScript::DestroyMine);
}

void seaMineScript::OnFrame() {
  Puck = CheckTarget->Puck && CheckTarget->Puck->IsActive() ? CheckTarget->Puck : Ref<Object>();
  if (!Puck) return;
  Body& body = Self().Require<Body>();
  MoveSpeed = Length(body.Velocity());
  const float toward = AngleOf(Puck->Position() - Self().Position());
  // Closes about a Time::Delta() part of the angle: 90 degrees off, a frame of 0.02 s turns it
  // 1.8.
  Self().SetRotation(LerpAngle(Self().Rotation(), toward, Time::Delta()));
  // Pushes along the heading, and only while slow, so that the nudges don't build up speed.
  if (MoveSpeed < kCreepBelow) body.AddForce(Self().Right() * Speed);
}

void seaMineScript::DestroyMine() {
  if (Self().IsDoomed()) return;
  Effects::Explosion(Self().Position(), 1);
  PlaySound("fx/explosion-small", 0.7f);
  Self().Destroy();
}

void seaMineScript::OnTriggerEnter(const Contact& contact) {
  // The doomed check keeps a mine that touches two ships at once to the first.
  if (Self().IsDoomed() || !contact.other->HasTag(kPlayerTag)) return;
  if (auto* ship = contact.other->Get<ShipPlayerScript>()) ship->DestroyPlayer();
  Self().Destroy();
}

}  // namespace tumbrelin
