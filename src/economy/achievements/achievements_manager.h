#pragma once

#include "foundation/ui/screens/popup_manager.h"

namespace tumbrelin {

/// Unlocks achievements, and hosts their toasts over whichever scene is running. The rewards are collected later, in
/// the achievements view. The layers below reach it through `Achievements::Unlock`.
class AchievementsManager : public SingletonPersistent<AchievementsManager, PopupHost> {
 public:
  /// False, and nothing changes, if it is unlocked already or its toast cannot be shown.
  bool UnlockAchievement(const std::string& achievement);
  bool UnlockAchievement(int number);

 private:
  void OnCreated() override;
};

/// Adds the run's manager, unless there is one.
void AddAchievementsManager(Scene& scene);

}  // namespace tumbrelin
