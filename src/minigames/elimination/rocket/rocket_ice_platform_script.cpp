/*
 * Breaks a plate once and drowns what enters the water it leaves. A hole's trigger calls
 * RemoveICe, which hides the plate, turns the bots' obstacle on and, after kSettle, opens the
 * water. A splash component touched by that water then shrinks and is destroyed.
 */
#include "minigames/elimination/rocket/rocket_ice_platform_script.h"

#include "minigames/elimination/rocket/rocket_tags.h"
#include "minigames/kit/round_controller.h"

namespace tumbrelin {

void RocketIcePlatformScript::OnStart() {
  // Obstacles start switched on and are withdrawn after 0.15 seconds. Testing broken_ keeps this
  // delayed call from withdrawing the obstacle of a plate that broke in the meantime.
  CallAfter(kSettle, [this] {
    if (!broken_) ObstacleObject->SetActive(false);
  });
}

void RocketIcePlatformScript::OnTriggerEnter(const Contact& contact) {
  if (contact.other->HasTag(RocketTags::kRespawn)) RemoveICe();
}

void RocketIcePlatformScript::RemoveICe() {
  if (std::exchange(broken_, true)) return;
  ActiveCollider->SetEnabled(false);
  MyImage->SetActive(false);
  if (!BreakSound.empty()) PlaySound(Random().Pick(BreakSound), 0.7f);
  if (DestroyEffect) DestroyEffect(Self().Position());
  ObstacleObject->SetActive(true);
  if (WayPoint) WayPoint->Destroy();
  CallAfter(kSettle, [this] { EmptyCollider->SetActive(true); });
}

void IceGameWaterSplash::OnTriggerEnter(const Contact& contact) {
  if (IsTransform || !contact.other->HasTag(RocketTags::kBall)) return;
  // Once the round is over the ice holds whoever stands on it.
  if (RoundController::Current().IsGameOver()) return;
  if (IsPlayer) {
    if (RP) RP->WaterDeath();
  }
  IsTransform = true;
  CallAfter(kSinking, &IceGameWaterSplash::CreateWaterSplash);
}

void IceGameWaterSplash::OnFrame() {
  // Covers 15% of the remaining gap each frame: from 1 towards 0.05 it goes to 0.8575, then to
  // about 0.736.
  if (IsTransform) Self().SetScale(Self().Scale() + (NewScale - Self().Scale()) * kShrinkRate);
}

void IceGameWaterSplash::CreateWaterSplash() {
  if (WaterSplash) WaterSplash(Self().Position());
  Self().Destroy();
}

void BirdSizeScript::OnFrame() {
  const Vec2 scale = Self().Scale(), wanted(NeedSize);
  constexpr float kClose = 0.0000000001f, kRate = 0.05f;
  const Vec2 gap = wanted - scale;
  if (Dot(gap, gap) >= kClose) Self().SetScale(scale + gap * kRate);
}

}  // namespace tumbrelin
