#pragma once

#include "economy/rewards/reward_effects.h"
#include "foundation/ui/screens/popup.h"

namespace tumbrelin {

/// "menu-trophyes-reward": the weekly trophy of the leaderboard and its coins, twice them after a rewarded advert. It
/// is shown with `{place from 0, coins}`, or `{place from 0, coins, true}` for coins paid ahead, and can only be left
/// by taking them.
class PopupTrophyesReward : public Popup {
 public:
  struct TrophyData {
    std::string term;
    Ref<Object> trophy;
  };

  int Position() const { return position_; }

  void OnCollect();
  void OnRewardAds();

 private:
  void Initialize() override;
  void OnShowing(const ScreenData& inData) override;
  void OnHiding() override;
  void RefreshBonusButtons() { buttons_->Refresh(); }

  std::vector<TrophyData> trophy_data_;
  Ref<InTextLanguageBase> trophyes_text_;
  Ref<Particles> confetti_;
  std::optional<PrizeButtons> buttons_;
  int position_ = 0;
  CoinPrize prize_;
};

/// "menu-tutorial": how a quick game goes, shown once. Its close button cancels; "Got it" does not.
class PopupTutorial : public Popup {
  void Initialize() override;
};

}  // namespace tumbrelin
