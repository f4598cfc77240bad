/*
 * Asks for the achievement at exactly five alarms, not at later counts.
 */
#include "minigames/timed/basket/alarm_achieve.h"

#include "core/session/achievement_gate.h"

namespace tumbrelin {

void AlarmAchieve::Updatealarm() {
  if (AlarmCount == kAlarms) Achievements::UnlockSolo(kAchievement);
}

}  // namespace tumbrelin
