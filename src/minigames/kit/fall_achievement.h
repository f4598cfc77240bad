#pragma once

#include "core/save/payment.h"
#include "core/session/achievement_gate.h"
#include "core/session/keys.h"
#include "engine/time/time.h"

namespace tumbrelin {

/// Counts a kind of fall ("IsWater", "OxideCount" or "IsPit") towards the achievement for three different ones. A solo
/// human's fall counts only in the first seconds of a scene.
inline void CountFall(const IntKey& kind, bool isSoloHuman) {
  constexpr int kAchievement = 39, kKinds = 3;
  constexpr float kWindow = 5;  // seconds
  if (Prefs::IsSet(kind)) return;
  if (isSoloHuman && Achievements::IsLocked(kAchievement) && Time::SinceSceneStart() >= kWindow) return;
  const Payment payment;
  Prefs::Set(kind, 1);
  if (Prefs::Get(Keys::kNoobAchieve) + 1 < kKinds) {
    Prefs::Add(Keys::kNoobAchieve, 1);
  } else {
    Achievements::Unlock(kAchievement);
  }
}

}  // namespace tumbrelin
