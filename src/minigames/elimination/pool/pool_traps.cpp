/*
 * Drives the spikes from one coroutine: the controller picks a group, the group calls its traps,
 * and each trap switches its own clip and collider. Each Raise is awaited, so groups take turns.
 */
#include "minigames/elimination/pool/pool_traps.h"

namespace tumbrelin {

void PoolTrapScript::TrapOn() {
  Anim->Play("PoolTrapOn");
  CallAfter(kArming, [this] { Col->SetEnabled(true); });
}

void PoolTrapScript::TrapOff() {
  Anim->Play("PoolTrapOff");
  ColliderOff();
}

void PoolTrapGroupscript::Activate() {
  for (const Ref<PoolTrapScript>& trap : PoolScript) trap->TrapOn();
}

void PoolTrapGroupscript::Deactivate() {
  for (const Ref<PoolTrapScript>& trap : PoolScript) trap->TrapOff();
}

Routine PoolTrapController::Raise(PoolTrapGroupscript& group) {
  group.Activate();
  PlaySound("pool/trap-on", 0.6f);
  co_await Wait(kUpFor);
  // With the arming delay, a rise of 5 s hurts for about 4.85 s.
  group.Deactivate();
  PlaySound("pool/trap-off", 0.5f);
  co_await Wait(Random().Float(kRestLeast, kRestMost));
}

Routine PoolTrapController::Cycle() {
  co_await Wait(kFirstWait);
  co_await Raise(*GroupScript.front());
  for (;;) co_await Raise(*Random().Pick(GroupScript));
}

}  // namespace tumbrelin
