/*
 * Animates the carried ball and delays the moment it can be stolen. Showing it starts a timer that
 * turns the collider on, and hiding it undoes both, while `OnFrame` swells and shrinks the picture
 * in time with the bounce.
 */
#include "minigames/timed/basket/my_ball_script.h"

namespace tumbrelin {

void MyBallScript::OnEnabled() {
  Hittimer = kHigh;
  col_active_.Cancel();
  // Taking the guard also resets it, so a longer one set for a stolen ball lasts for a single
  // showing.
  col_active_ = CallAfter(std::exchange(Guard, kShownGuard), &MyBallScript::ColActive);
  BallImg->SetScale(SmallScale);
}

void MyBallScript::OnDisabled() {
  // Without this, a ball hidden before its guard ran out could have its collider turned on while
  // hidden.
  col_active_.Cancel();
  Col->SetEnabled(false);
}

void MyBallScript::OnFrame() {
  constexpr float kCatchUp = 0.25f;  // of the way to the target scale, a frame
  const Vec2 scale = BallImg->Scale();
  BallImg->SetScale(scale + ((SizaCount == 1 ? SmallScale : BigScale) - scale) * kCatchUp);
  BallImg->Rotate(kSpin * Time::Delta());
  Hittimer += Time::Delta();
  // The ball shrinks for the first 0.3 seconds after a bounce, then grows until the next.
  if (Hittimer >= kHigh && Hittimer < kBounce) SizaCount = 0;
  if (Hittimer >= kBounce) {
    SizaCount = 1;
    PlaySound(RandomLook().Int(1, 2) == 2 ? Ball2 : Ball1, 0.35f);
    Hittimer = 0;
  }
}

}  // namespace tumbrelin
