/*
 * Keeps a new sun still and untouchable for `kWait` seconds, then steers it each frame at its
 * target's present position.
 */
#include "minigames/timed/village/sun_prefab_script.h"

#include "minigames/kit/round_controller.h"

namespace tumbrelin {

void SunPrefabScript::OnStart() {
  MyCollider->SetEnabled(false);
  CallAfter(kWait, &SunPrefabScript::SunCanMove);
}

void SunPrefabScript::SunCanMove() {
  IsCanMove = true;
  MyCollider->SetEnabled(true);
}

void SunPrefabScript::OnFrame() {
  if (!MyTarget || !IsCanMove || RoundController::Current().IsGameOver()) return;
  const Vec2 way = MyTarget->Position() - Self().Position();
  Self().SetRotation(AngleOf(way));
  // Clamped to the way left, so a sun close by lands on its target instead of overshooting.
  Self().Move(ClampLength(way, Speed * Time::Delta()));
}

}  // namespace tumbrelin
