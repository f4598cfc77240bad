/*
 * Times one bomb's drop, flashing and blast with two delayed calls that both count from
 * StartHazard.
 */
#include "minigames/elimination/bomb/hazard_animation_script.h"

#include "core/minigame/object_poller.h"
#include "minigames/elimination/bomb/bomb_tags.h"

namespace tumbrelin {

void HazardAnimationScript::StartHazard() {
  Anim->Play("HazardAnimation");
  CallAfter(kLoopAfter, &HazardAnimationScript::PlayLoop);
  // LifeTime is read once, here, so it must be set before StartHazard is called.
  CallAfter(LifeTime + Random().Float(0, kSpread), &HazardAnimationScript::StartExplosion);
}

void HazardAnimationScript::StartExplosion() {
  ObjectPoller::Instance().SpawnFromPool(BombTags::kExplosion, Self().Position(), Self().Rotation());
  Self().Destroy();
}

}  // namespace tumbrelin
