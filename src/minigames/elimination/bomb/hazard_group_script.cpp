/*
 * Starts a group's bombs on one shared lifetime, and times the sounds and the group's own removal
 * from that same number.
 */
#include "minigames/elimination/bomb/hazard_group_script.h"

#include "minigames/elimination/bomb/bomb_game_controller.h"
#include "minigames/elimination/bomb/hazard_animation_script.h"

namespace tumbrelin {

void HazardGroupScript::StartPlay() {
  for (const Ref<HazardAnimationScript>& bomb : Hazard) {
    if (!bomb) continue;
    // Must come before StartHazard, which reads it to schedule the blast.
    bomb->LifeTime = MyLifeTime;
    bomb->StartHazard();
  }
  for (std::size_t i = 0; i < Hazard.size(); ++i) {
    // A lifetime of 0.6 s would give -0.4, so the delay is held at 0.
    CallAfter(std::max(0.f, MyLifeTime - kWarningAhead), &HazardGroupScript::PlaySound);
    CallAfter(MyLifeTime, &HazardGroupScript::PlayExplosionSound);
  }
  HazardGroupLife = MyLifeTime + BombGameController::kGroupLinger;
  Self().DestroyAfter(HazardGroupLife);
}

void HazardGroupScript::PlaySound() { tumbrelin::PlaySound("bomb/warning", kWarningVolume); }

void HazardGroupScript::PlayExplosionSound() {
  tumbrelin::PlaySound(RandomLook().Pick({"fx/explosion", "fx/explosion-small"}), kExplosionVolume);
}

}  // namespace tumbrelin
