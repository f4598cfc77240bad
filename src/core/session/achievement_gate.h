#pragma once

#include "engine/prefs/prefs.h"

namespace tumbrelin {

/// What unlocks an achievement and shows its toast. The economy provides it as a service.
class AchievementHost {
 public:
  virtual ~AchievementHost() = default;
  virtual bool UnlockAchievement(int number) = 0;
};

/// The guards that stand round every unlock, written once.
namespace Achievements {

bool IsLocked(int number);
/// Unlocks it if it is still locked.
void Unlock(int number);

/// The achievements of the mini-games count only while they are locked and one human plays.
bool IsOpenToSolo(int number);
void UnlockSolo(int number);
/// Adds one to `counter`, or unlocks in its place when that would reach `target`.
void CountSolo(int number, const IntKey& counter, int target);

}  // namespace Achievements
}  // namespace tumbrelin
