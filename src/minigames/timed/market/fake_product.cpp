/*
 * Pops a product's picture into its slot and, once `IsBuy` is set from outside, moves it towards
 * `TargetTransform` until `Timer` runs out.
 */
#include "minigames/timed/market/fake_product.h"

namespace tumbrelin {

void FakeProduct::SetImg(int id) {
  constexpr float kPop = 0.2f;  // seconds
  SpriteId = id;
  if (id >= 0 && id < static_cast<int>(Products.size())) MySprite->SetPicture(Products[id]);
  Self().SetActive(true).SetScale(1.6f * RestScale);
  Tween::Scale(Self(), RestScale, kPop).Eased(Ease::OutBack);
}

void FakeProduct::OnFrame() {
  if (!IsBuy) return;
  Timer -= Time::Delta();
  if (TargetTransform) {
    const Vec2 way = TargetTransform->Position() - Self().Position();
    // Clamping shortens only steps above the limit, so a near target is reached without
    // overshooting.
    Self().Move(ClampLength(way, kMostStep));
  }
  if (Timer <= 0) ResetState();
}

void FakeProduct::ResetState() {
  IsBuy = false;
  Self().SetActive(false).SetLocalPosition(StartPos);
  Timer = kFlight;
}

}  // namespace tumbrelin
