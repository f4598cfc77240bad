/*
 * Plays a trap's clips and switches its collider, which turns on later than the clip.
 */
#include "minigames/elimination/pool/pool_trap_script.h"

namespace tumbrelin {

void PoolTrapScript::TrapOn() {
  Anim->Play("PoolTrapOn");
  CallAfter(kArming, [this] { Col->SetEnabled(true); });
}

void PoolTrapScript::TrapOff() {
  Anim->Play("PoolTrapOff");
  ColliderOff();
}

}  // namespace tumbrelin
