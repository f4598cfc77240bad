/*
 * Spawns a seat's chosen effect as an object of its own and moves it between the wearer and the
 * world. Enabling puts it back on the wearer and restarts it; disabling detaches it and stops its
 * emission, so that what is already out can fade where it was left.
 */
#include "economy/customization/worn_effect.h"

#include "core/session/keys.h"
#include "core/session/palette.h"
#include "engine/objects/scene.h"
#include "engine/time/time.h"
#include "engine/ui/rect.h"

namespace tumbrelin {

void PlayerParticlesEffect::OnStart() {
  ParticleNum = ItemNumber(Keys::SeatEffect(Owner), kEffectCount, 0);
  if (ParticleNum > 0) ParticleObject = Scene::Current().Spawn([this](Object& effect) { Build(effect); }, Self());
}

void PlayerParticlesEffect::Build(Object& effect) {
  constexpr Vec2 kStageVelocity{-5, 0};
  BuildEffect(effect.SetName("WornEffect").SetOrder(OrderLayer).SetUpright(), ParticleNum);
  PS = effect.Get<Particles>();
  TR = effect.Get<Trail>();
  if (TR) {
    effect.SetScale(SizeValue.value_or(IsRunGame ? 2 : 1));
    if (IsNeedMove) TR->Style.time = TimeValue;
    if (IsNeedMove && IsDinoGame) effect.Add<TrailExtrude>().SetVelocity(kStageVelocity);
  } else {
    if (IsRunGame) effect.SetScale(0.5f);
    if (IsNeedMove) PS->Style.drift = {MoveSpeed, 0};
    if (IsStandParts) {
      PS->Style.rate = 10;
      PS->Style.radius = 1;
    }
  }
  // Taken after all the sizing above, since ActivateParticles restores this scale each time it
  // reattaches the effect.
  StartScale = effect.Scale();
}

void PlayerParticlesEffect::ActivateParticles() {
  // Covers a seat without an effect, and an enabling that comes before OnStart has built one.
  if (!ParticleObject) return;
  ParticleObject->SetParent(&Self(), false).SetLocalPosition(Vec2(0)).SetScale(StartScale).SetActive(true);
  if (PS) PS->Play();
  if (TR) {
    // Without this the trail would stretch from where it was left to the wearer's new place.
    TR->Clear();
    TR->Emitting = true;
  }
}

void PlayerParticlesEffect::DeactivateParticle() {
  // On a canvas there is no world to leave it in.
  if (!ParticleObject || Scene::Current().IsUnloading() || IsOnCanvas(Self())) return;
  ParticleObject->SetParent(nullptr);
  if (PS) PS->Emitting = false;
  if (TR) TR->Emitting = false;
}

// Scaled by the frame's time: at -5 a second, a frame of 0.02 seconds shifts the trail 0.1 to the
// left.
void TrailExtrude::OnLateFrame() { Self().Require<Trail>().Shift(velocity * Time::Delta()); }

}  // namespace tumbrelin
