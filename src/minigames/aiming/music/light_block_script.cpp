#include "minigames/aiming/music/light_block_script.h"

#include "minigames/kit/seat_player.h"

namespace tumbrelin {

void LightBlockScript::OnCreated() {
  MySprite->Tint = StartColor;
  LightObject->Tint = LightOffColor;
  CallAfter(kWaking, [this] { IsActive = false; });
}

void LightBlockScript::OnTriggerEnter(const Contact& contact) {
  if (IsActive || !contact.other->HasTag(kPlayerTag)) return;
  MySprite->Tint = NewColor;
  LightObject->Tint = NewColor;
}

void LightBlockScript::OnFrame() {
  if (MySprite->Tint == StartColor) return;
  // The same fade at any frame rate. At the usual one a power is a costly way to say the same as the rate itself,
  // and dozens of blocks fade at once.
  const float frames = Time::Delta() * 60;
  const float part = 1 - (frames == 1 ? 1 - kFadeRate : std::pow(1 - kFadeRate, frames));
  const auto near = [](Color a, Color b) {
    const float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
    return r * r + g * g + bl * bl + al * al < 1e-10f;
  };
  MySprite->Tint = near(MySprite->Tint, StartColor) ? StartColor : Mix(MySprite->Tint, StartColor, part);
  LightObject->Tint = Mix(LightObject->Tint, LightOffColor, part);
}

}  // namespace tumbrelin
