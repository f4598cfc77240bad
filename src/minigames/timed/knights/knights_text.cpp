#include "minigames/timed/knights/knights_text.h"

#include "engine/engine.h"

namespace tumbrelin {

void KnightsText::Show(std::string text, Seat seat) {
  MyText->Set(std::move(text));
  TextColor->Owner = seat;
  TextColor->GetColor();
}

void KnightsText::OnObjectSpawn() {
  constexpr float kPop = 0.2f;  // seconds
  const Vec2 from = Self().Position();
  // A copy taken back from the pool while still rising starts afresh.
  Tween::KillAll(Self());
  Self().SetScale(0.3f).SetOpacity(1);
  Tween::Scale(Self(), 1, kPop).Eased(Ease::OutBack);
  Tween::Move(Self(), from + Vec2(0, kRise), kLife);
  Tween::Fade(Self(), 0, kLife).Eased(Ease::InCubic).Then([this] { Self().SetActive(false); });
}

}  // namespace tumbrelin
