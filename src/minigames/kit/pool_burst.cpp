/*
 * Runs its burst at the copy's position whenever the copy is enabled, then deactivates the copy
 * 0.1 seconds later.
 */
#include "minigames/kit/pool_burst.h"

namespace tumbrelin {

void PoolBurst::OnEnabled() {
  constexpr float kOut = 0.1f;  // seconds out of the pool
  Burst(Self().Position());
  CallAfter(kOut, [this] { Self().SetActive(false); });
}

Builder PoolBurstOf(std::function<void(Vec2)> burst) {
  return [burst = std::move(burst)](Object& copy) { copy.Add<PoolBurst>().Burst = burst; };
}

}  // namespace tumbrelin
