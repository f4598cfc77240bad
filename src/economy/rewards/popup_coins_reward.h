#pragma once

#include "economy/rewards/reward_effects.h"
#include "foundation/ui/screens/popup.h"

namespace tumbrelin {

/// "menu-coins-reward": hands out the coins of the wheel or of the daily reward, twice them after a rewarded advert.
/// It is shown with `{header term, coins}`, or `{header term, coins, true}` for coins paid ahead (`PayAhead`).
class PopupCoinsReward : public Popup {
 private:
  void Initialize() override;
  void OnShowing(const ScreenData& inData) override;
  void OnHiding() override;
  void OnCollect();
  void OnRewardAds();
  void RefreshBonusButtons() { buttons_->Refresh(); }

  Ref<InTextLanguageBase> header_;
  Ref<CoinFountain> fountain_;
  Ref<Particles> confetti_;
  std::optional<PrizeButtons> buttons_;
  CoinPrize prize_;
};

}  // namespace tumbrelin
