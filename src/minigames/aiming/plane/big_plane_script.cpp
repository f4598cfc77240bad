/*
 * Flies a pooled plane and keeps count of its damage. OnCreated draws size and speed once, while
 * OnObjectSpawn restores health and looks for each flight. Takedamage only lowers Health and
 * leaves it to OnFrame to call BringDown. Shot down or flown past Vanish, the plane ends switched
 * off, ready for the pool.
 */
#include "minigames/aiming/plane/big_plane_script.h"

#include "minigames/aiming/plane/plane_tags.h"
#include "minigames/kit/effects.h"

namespace tumbrelin {

void BigPlaneScript::OnCreated() {
  // Each copy keeps its size and speed for every later hand-out.
  PlaneSize = Random().Float(SizeRange.least, SizeRange.most);
  Speed = Random().Float(SpeedRange.least, SpeedRange.most);
  Self().SetScale(PlaneSize);
}

void BigPlaneScript::OnObjectSpawn() {
  Health = kFullHealth;
  WhiteBody->SetActive(false);
  Smoke->Emitting = false;
}

void BigPlaneScript::OnStep() { Self().Require<Body>().SetVelocity(-Self().Right() * Speed); }

void BigPlaneScript::OnFrame() {
  DamageTimer += Time::Delta();
  if (Health <= 0) return BringDown();
  // Flown across and out of sight, where no bullet reaches it: it waits in the pool.
  if (Dot(Self().Position(), -Self().Right()) > Vanish) Self().SetActive(false);
}

void BigPlaneScript::Takedamage(Vec2 at) {
  // A hit restarts the timer even when it does no harm, so a steady stream of hits 0.05 seconds
  // apart counts only once.
  if (DamageTimer >= kDamageWait) Health -= kDamage;
  DamageTimer = 0;
  WhiteBody->SetActive(true);
  CallAfter(kFlashTime, [this] { WhiteBody->SetActive(false); });
  PlaySound(RandomLook().Pick(HitSounds), 0.35f, RandomLook().Float(0.9f, 1.1f));
  Effects::Hit(at, 0.35f);
  if (Health < SmokesBelow) Smoke->Emitting = true;
}

void BigPlaneScript::BringDown() {
  const Vec2 at = Self().Position();
  if (Random().Int(1, 100) <= kWreckChance) {
    Object& wreck = Scene::Current().Spawn(BigplaneDown, at, Self().Rotation());
    wreck.SetScale(Self().Scale());
  } else {
    ObjectPoller::Instance().SpawnFromPool(PlaneTags::kExplosion, at, Self().Rotation());
  }
  Self().SetActive(false);
}

}  // namespace tumbrelin
