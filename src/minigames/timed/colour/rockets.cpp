/*
 * Sends each rocket off at a set velocity and ends it in one explosion or when its time is up. The
 * two trigger handlers differ in what they react to: a figure goes through Hit, which stuns and
 * then bursts, a crate straight to Burst.
 */
#include "minigames/timed/colour/rockets.h"

#include "core/minigame/game_camera.h"
#include "minigames/kit/effects.h"
#include "minigames/timed/colour/color_player.h"
#include "minigames/timed/colour/colour_tags.h"

namespace tumbrelin {

void FlyingRocket::OnStart() {
  Self().Require<Body>().SetVelocity(Self().Right() * Speed);
  Self().DestroyAfter(LifeTime);
}

void FlyingRocket::Hit(Object& figure) {
  if (auto* player = figure.GetInParents<ColorPlayer>(); player && player->MoveOff()) ShakeCamera(0.25f);
  Burst();
}

void FlyingRocket::Burst() {
  // A second trigger in the same step finds the rocket doomed and must not explode it again.
  if (Self().IsDoomed()) return;
  Effects::Explosion(Self().Position(), 0.6f);
  PlaySound("colour/blast", 0.7f);
  Self().Destroy();
}

void RocketScript::OnTriggerEnter(const Contact& contact) {
  if (contact.other->HasTag(kPlayerTag)) Hit(*contact.other);
}

void RocketLevel2::OnTriggerEnter(const Contact& contact) {
  if (contact.other->HasTag(kPlayerTag)) {
    Hit(*contact.other);
  } else if (contact.otherCollider->Self().HasTag(ColourTags::kBox)) {
    Burst();
  }
}

}  // namespace tumbrelin
