/*
 * Launches a rocket, bounces it off walls and ends it in one of three ways: a strike, the end of
 * LifeTime, or Fizzle. Whichever comes first sets done_, and the others then do nothing, so a
 * rocket ends once. oldVel hands the velocity of the last step to Reflect.
 */
#include "minigames/elimination/rocket/rocket_prefab_script.h"

#include "core/minigame/game_camera.h"
#include "minigames/elimination/rocket/box_script.h"
#include "minigames/elimination/rocket/mummy_parent_script.h"
#include "minigames/elimination/rocket/rocket_player.h"
#include "minigames/elimination/rocket/rocket_tags.h"
#include "minigames/kit/effects.h"

namespace tumbrelin {
namespace {

constexpr float kStill = 0.00001f;  // units a second

}  // namespace

void RocketPrefabScript::OnCreated() {
  rb = Self().Require<Body>();
  rb->AddImpulse(Self().Right() * ForcePower);
  CallAfter(LifeTime, &RocketPrefabScript::RemoveBullet);
}

// By the time a contact is reported the physics may have changed the body's velocity, so the
// bounce works from this earlier sample.
void RocketPrefabScript::OnStep() { oldVel = rb->Velocity(); }

void RocketPrefabScript::OnContactEnter(const Contact& contact) {
  if (done_) return;
  Object& other = *contact.other;
  if (other.HasTag(kPlayerTag)) {
    Strike();
    if (auto* figure = SeatPlayer::Of<RocketPlayer>(contact)) figure->TakeDamage();
    ShakeCamera(kShake);
  } else if (other.HasTag(RocketTags::kBall) || other.HasTag(RocketTags::kButton)) {
    Strike();
    if (auto* box = other.GetInParents<BoxScript>()) box->RemoveMushroom();
  } else if (other.HasTag(RocketTags::kLine1)) {
    Strike();
    if (auto* mummy = other.GetInParents<MummyParentScript>()) mummy->MummyActivation();
  } else if (other.HasTag(RocketTags::kLine2)) {
    Strike();
  } else if (other.HasTag(RocketTags::kGround)) {
    PlaySound(RandomLook().Pick({"rocket/bounce1", "rocket/bounce2"}), 0.35f, RandomLook().Float(0.9f, 1.1f));
    Effects::Hit(contact.point, 0.35f);
    Reflect(contact.normal);
  }
}

void RocketPrefabScript::Strike() {
  done_ = true;
  Scene::Current().Spawn(ExplosionPrefab, Self().Position());
  Self().Destroy();
}

void RocketPrefabScript::Reflect(Vec2 normal) {
  const float speed = Length(oldVel);
  const Vec2 way = speed > kStill ? oldVel / speed : Vec2(0);
  // With way (0.6, 0.8) and normal (0, -1) the dot is -0.8, which gives (0.6, -0.8): the part
  // along the normal flips and the length stays 1.
  const Vec2 bounced = way - 2 * Dot(way, normal) * normal;
  rb->SetVelocity(bounced * speed);
  oldVel = bounced * speed;
  Self().SetRotation(AngleOf(bounced));
}

void RocketPrefabScript::RemoveBullet() {
  if (std::exchange(done_, true)) return;
  const Vec2 at = Self().Position();
  Scene::Current().Spawn(Islevel2 ? ExplosionPrefab2 : ExplosionPrefab, at);
  // A direct strike makes no hole, so only a flight that runs out of time can break ice.
  Scene::Current().Spawn(HolePrefab, at, Self().Rotation());
  Self().Destroy();
}

void RocketPrefabScript::Fizzle() {
  if (std::exchange(done_, true)) return;
  Effects::Poof(Self().Position(), kWhite, 0.6f);
  Self().Destroy();
}

}  // namespace tumbrelin
