/*
 * Builds the coin prize popup once, then fills it on each showing from a header term, an amount
 * and an optional flag for coins already paid. While shown it listens for loaded rewarded adverts,
 * so that the doubling button can follow them, and hiding ends that subscription. Both buttons go
 * through `prize_`.
 */
#include "economy/rewards/popup_coins_reward.h"

#include "core/save/game_data.h"
#include "core/session/menu_manager.h"
#include "core/session/wallet.h"
#include "core/widgets/frames.h"
#include "economy/wallet/coin_counter.h"
#include "engine/base/log.h"
#include "foundation/ads/mobile_ads_manager.h"

namespace tumbrelin {

void PopupCoinsReward::Initialize() {
  const PopupFrame frame = AddPopupFrame(*this, {.size = {920, 760}, .title = "rewards.prize", .closable = false});
  header_ = frame.title;
  Object& panel = frame.panel;
  AddRays(panel, {0, 110}, 640, Theme::kGold.WithAlpha(0.45f));
  prize_.pile = AddImage(panel, "Coins", {{0, 110}, Vec2(330)}, "ui/coins").Self().With<PopIn>(0.15f);
  fountain_ = AddCoinFountain(panel, {0, 150});
  prize_.label = AddPrizeAmount(panel, {0, -120}, 130);
  prize_.label->Self().With<PopIn>(0.3f);
  buttons_.emplace(AddPrizeButtons(panel, -270));
  buttons_->collect.Clicked.Subscribe(*this, &PopupCoinsReward::OnCollect);
  buttons_->doubling.Clicked.Subscribe(*this, &PopupCoinsReward::OnRewardAds);
  confetti_ = AddConfettiBurst(Self(), "Confetti", {0, 120});
}

void PopupCoinsReward::OnShowing(const ScreenData& inData) {
  const std::optional<std::string> term = inData.Get<std::string>(0);
  const std::optional<int> coins = inData.Get<int>(1);
  // Without a term and an amount there is no prize to show, so the popup closes before it
  // subscribes or starts any effect.
  if (!term || !coins) {
    Hide(true, {});
    return;
  }
  header_->SetTermId(*term);
  // The second number is what has been paid already: `{term, 250, true}` gives 250 and 250,
  // `{term, 250}` gives 250 and 0.
  prize_.Show(*coins, inData.IsTrue(2) ? *coins : 0);
  RefreshBonusButtons();
  if (MobileAdsManager* ads = MobileAdsManager::Instance()) {
    ads->OnRewardAdLoaded.Subscribe(*this, &PopupCoinsReward::RefreshBonusButtons);
  }
  fountain_->Play();
  confetti_->Emit(70);
}

void PopupCoinsReward::OnHiding() {
  if (MobileAdsManager* ads = MobileAdsManager::Instance()) ads->OnRewardAdLoaded.Unsubscribe(*this);
}

void PopupCoinsReward::OnCollect() { prize_.Collect(*this); }

void PopupCoinsReward::OnRewardAds() {
  prize_.OfferDouble(
      *this, [this] { OnCollect(); }, [this] { RefreshBonusButtons(); });
}

}  // namespace tumbrelin
