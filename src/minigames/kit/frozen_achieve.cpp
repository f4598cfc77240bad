/*
 * Adds an unmarked map to the stored count when the component starts, while achievement 9 is open
 * to solo play.
 */
#include "minigames/kit/frozen_achieve.h"

#include "core/save/payment.h"
#include "core/session/achievement_gate.h"
#include "core/session/keys.h"

namespace tumbrelin {

void FrozenAchieve::OnStart() {
  constexpr int kAchievement = 9;
  if (!Achievements::IsOpenToSolo(kAchievement)) return;
  MapCount = Prefs::Get(Keys::kFrozenMapCount);
  if (Prefs::IsSet(MapKey)) return;
  const Payment payment;
  // With 8 stored, this map makes 9 and unlocks.
  if (++MapCount >= NeedCount) return Achievements::Unlock(kAchievement);
  Prefs::Set(MapKey, 1);
  Prefs::Set(Keys::kFrozenMapCount, MapCount);
}

}  // namespace tumbrelin
