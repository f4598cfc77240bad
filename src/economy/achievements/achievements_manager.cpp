/*
 * Unlocks achievements by showing a toast and then writing the state key. Calls from lower layers
 * arrive through `ManagerHost`, registered as a service, which looks the manager up on each call
 * and answers false while there is none. `AddAchievementsManager` puts the manager on its own
 * canvas and registers the toast that `UnlockAchievement` shows by id.
 */
#include "economy/achievements/achievements_manager.h"

#include "core/save/payment.h"
#include "core/session/achievement_gate.h"
#include "core/session/keys.h"
#include "economy/achievements/achievements_data.h"
#include "economy/achievements/popup_achievement.h"

namespace tumbrelin {
namespace {

constexpr const char* kToastId = "achievement";
constexpr int kAboveEveryScene = 2000;

/// The manager as the layers below know it.
class ManagerHost : public AchievementHost {
  bool UnlockAchievement(int number) override {
    AchievementsManager* manager = AchievementsManager::Instance();
    return manager && manager->UnlockAchievement(number);
  }
};

}  // namespace

bool AchievementsManager::UnlockAchievement(const std::string& achievement) {
  const IntKey state{achievement};
  // Tests that the key exists, not its value, so a collected achievement is refused as well.
  if (Prefs::IsSet(state)) {
    Log::Warning("Achievement {} was unlocked!", achievement);
    return false;
  }
  // The toast comes before the write: if it cannot be shown, the key stays unset and a later call
  // can try again.
  if (!Show(kToastId, {achievement})) return false;
  const Payment payment;
  Prefs::Set(state, static_cast<int>(AchievementState::Unlocked));
  return true;
}

bool AchievementsManager::UnlockAchievement(int number) { return UnlockAchievement(Keys::Achive(number).name); }

void AchievementsManager::OnCreated() {
  SingletonPersistent::OnCreated();
  // A host that is already provided is kept.
  if (!Services::Find<AchievementHost>()) Services::Provide<AchievementHost>(std::make_shared<ManagerHost>());
}

void AddAchievementsManager(Scene& scene) {
  if (AchievementsManager::Instance()) return;
  Object& canvas = AddCanvas(scene, "Achievements", kAboveEveryScene);
  canvas.Add<AchievementsManager>().Register<PopupAchievement>(kToastId);
}

}  // namespace tumbrelin
