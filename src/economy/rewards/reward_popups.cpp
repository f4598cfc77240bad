/*
 * Binds the reward popup classes to the names they are shown by. Callers pass these names as plain
 * strings, as the spin wheel does with "menu-coins-reward", so a name changed here must change
 * there too.
 */
#include "economy/rewards/reward_popups.h"

#include "economy/rewards/popup_coins_reward.h"
#include "economy/rewards/popup_daily_reward.h"
#include "economy/rewards/popup_free_coins.h"
#include "economy/rewards/popup_pinata.h"
#include "economy/rewards/popup_spin_wheel.h"
#include "economy/rewards/popup_trophyes_reward.h"

namespace tumbrelin {

void RegisterRewardPopups(PopupManager& popups) {
  popups.Register<PopupSpinWheel>("menu-spin-wheel");
  popups.Register<PopupFreeCoins>("menu-free-coins");
  popups.Register<PopupDailyReward>("menu-daily-reward");
  popups.Register<PopupCoinsReward>("menu-coins-reward");
  popups.Register<PopupPinata>("menu-pinata");
  popups.Register<PopupTrophyesReward>("menu-trophyes-reward");
  popups.Register<PopupTutorial>("menu-tutorial");
}

}  // namespace tumbrelin
