#pragma once

#include <memory>
#include <vector>

#include "core/session/achievement_gate.h"
#include "core/session/keys.h"
#include "engine/base/services.h"
#include "support/by_hand.h"

namespace tumbrelin {

/// Stands in for the achievements' host, and notes what is unlocked.
struct Unlocks : AchievementHost {
  std::vector<int> numbers;
  bool UnlockAchievement(int number) override {
    numbers.push_back(number);
    SetByHand(Keys::Achive(number), 1);
    return true;
  }
};

/// A fresh one, provided for the rest of the run.
inline Unlocks& NoteUnlocks() {
  return static_cast<Unlocks&>(Services::Provide<AchievementHost>(std::make_shared<Unlocks>()));
}

}  // namespace tumbrelin
