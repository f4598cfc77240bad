#include "minigames/timed/prison/prison_gate_script.h"

namespace tumbrelin {

void PrisonGateScript::OpenGate() {
  constexpr float kSlide = 0.35f;  // seconds for the bars to drop into the floor
  GameCollider->SetEnabled(false);
  GameSprite->Tint = DarkColor;
  GameSprite->Self().SetOrder(kOpenOrder);
  Tween::Scale(GameSprite->Self(), {1, 0.25f}, kSlide).Eased(Ease::OutQuad);
  PlaySound("prison/gate", 0.6f);
}

void PrisonGateScript::CloseGate() {
  GameCollider->SetEnabled(true);
  GameSprite->Tint = WhiteColor;
  GameSprite->Self().SetOrder(kClosedOrder).SetScale(1);
}

}  // namespace tumbrelin
