/*
 * Runs an endless coroutine that raises the first group in the list, then random ones, finishing
 * each rise and rest before the next begins.
 */
#include "minigames/elimination/pool/pool_trap_controller.h"

namespace tumbrelin {

Routine PoolTrapController::Raise(Ref<PoolTrapGroupscript> group) {
  group->Activate();
  PlaySound("pool/trap-on", 0.6f);
  co_await Wait(kUpFor);
  group->Deactivate();
  PlaySound("pool/trap-off", 0.5f);
  co_await Wait(Random().Float(kRestLeast, kRestMost));
}

Routine PoolTrapController::Cycle() {
  co_await Wait(kFirstWait);
  co_await Raise(GroupScript.front());
  for (;;) co_await Raise(Random().Pick(GroupScript));
}

}  // namespace tumbrelin
