/*
 * Unlocks a solo achievement at the `NeedCount`th call, ignoring calls while it is not open.
 */
#include "minigames/elimination/platform/platform_achieve_counter.h"

#include "core/session/achievement_gate.h"

namespace tumbrelin {

void PlatformAchieveCounter::GetDizzy() {
  if (!Achievements::IsOpenToSolo(kAchievement)) return;
  if (++CurCount >= NeedCount) Achievements::UnlockSolo(kAchievement);
}

}  // namespace tumbrelin
