/*
 * Picks a sound and a fall at random, then after kFallTime gives the place and angle of Base to
 * both callbacks before destroying its object.
 */
#include "minigames/aiming/plane/big_plane_down_script.h"

namespace tumbrelin {

void BigPlaneDownScript::OnStart() {
  PlaySound(RandomLook().Pick(DownSound), 0.7f);
  Anim->Play(RandomLook().Pick(kFalls));
  CallAfter(kFallTime, &BigPlaneDownScript::DestroyObject);
}

void BigPlaneDownScript::DestroyObject() {
  const Vec2 at = Base->Position();
  const float degrees = Base->Rotation();
  Explosion(at, degrees);
  Effect(at, degrees);
  Self().Destroy();
}

}  // namespace tumbrelin
