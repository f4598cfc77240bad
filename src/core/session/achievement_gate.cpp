#include "core/session/achievement_gate.h"

#include "core/save/payment.h"
#include "core/session/match.h"
#include "engine/base/services.h"

namespace tumbrelin::Achievements {

bool IsLocked(int number) { return !Prefs::IsSet(Keys::Achive(number)); }

void Unlock(int number) {
  AchievementHost* host = Services::Find<AchievementHost>();
  const Payment payment;
  if (host && IsLocked(number)) host->UnlockAchievement(number);
}

bool IsOpenToSolo(int number) { return Lineup::Current().IsSolo() && IsLocked(number); }

void UnlockSolo(int number) {
  if (IsOpenToSolo(number)) Unlock(number);
}

void CountSolo(int number, const IntKey& counter, int target) {
  if (!IsOpenToSolo(number)) return;
  // A round's count reaches the save as it is made, not at the next save, which a kill may forestall.
  const Payment payment;
  if (Prefs::Get(counter) < target - 1) {
    Prefs::Add(counter, 1);
  } else {
    Unlock(number);
  }
}

}  // namespace tumbrelin::Achievements
