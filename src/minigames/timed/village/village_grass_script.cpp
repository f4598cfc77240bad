/*
 * Cuts a tile once and scores its sun at that moment, while the sun itself comes out `kSunDelay`
 * seconds later, counted in `OnFrame`. The cutter must set `MyID` and `TargetTransform` before it
 * calls `RemoveGrass`, which reads the seat at once.
 */
#include "minigames/timed/village/village_grass_script.h"

#include "core/minigame/object_poller.h"
#include "minigames/kit/effects.h"
#include "minigames/timed/village/sun_prefab_script.h"
#include "minigames/timed/village/village_game_controller.h"
#include "minigames/timed/village/village_tags.h"

namespace tumbrelin {

bool VillageGrassScript::RemoveGrass() {
  if (!IsActive) return false;
  IsActive = false;
  MyCollider->SetEnabled(false);
  const Vec2 at = Self().LocalPosition();
  ObjectPoller::Instance().SpawnFromPool(VillageTags::kToon, at, Self().LocalRotation());
  BigGrass->SetEnabled(false);
  if (IsHaveSun) {
    GetSun = true;
    const Seat seat = kSeats[MyID];
    Controller->SunFound(seat);
    Effects::RisingScore(at + Vec2(0, 0.4f), VillageGameController::kSunPoints, seat);
    Effects::Sparkle(at, Color::Hex(0xffd84a));
    PlaySound("village/sun", 0.6f, RandomLook().Float(0.95f, 1.05f));
  }
  return true;
}

void VillageGrassScript::OnFrame() {
  if (!GetSun) return;
  Timer += Time::Delta();
  if (Timer < kSunDelay) return;
  // Cleared before the spawn, so that one cut lets out one sun.
  GetSun = false;
  SpawnSun();
}

void VillageGrassScript::SpawnSun() {
  if (!TargetTransform) return;
  Object& sun = Scene::Current().Spawn(SunPrefab, Self().LocalPosition(), Self().LocalRotation());
  // A mower takes only a sun that bears its own name, so this decides who can collect it.
  sun.SetName(TargetTransform->Name());
  sun.Require<tumbrelin::SunPrefabScript>().MyTarget = TargetTransform;
  SunPrefabScript = sun;
}

}  // namespace tumbrelin
