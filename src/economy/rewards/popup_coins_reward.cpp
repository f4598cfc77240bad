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
  pile_ = AddImage(panel, "Coins", {{0, 110}, Vec2(330)}, "ui/coins").Self().With<PopIn>(0.15f);
  fountain_ = AddCoinFountain(panel, {0, 150});
  coins_text_ = AddPrizeAmount(panel, {0, -120}, 130);
  coins_text_->Self().With<PopIn>(0.3f);
  buttons_.emplace(AddPrizeButtons(panel, -270));
  buttons_->collect.Clicked.Subscribe(*this, &PopupCoinsReward::OnCollect);
  buttons_->doubling.Clicked.Subscribe(*this, &PopupCoinsReward::OnRewardAds);
  confetti_ = AddConfettiBurst(Self(), "Confetti", {0, 120});
}

void PopupCoinsReward::OnShowing(const ScreenData& inData) {
  const std::optional<std::string> term = inData.Get<std::string>(0);
  const std::optional<int> coins = inData.Get<int>(1);
  if (!term || !coins) {
    Hide(true, {});
    return;
  }
  header_->SetTermId(*term);
  coins_count_ = *coins;
  coins_text_->Set("+" + GroupDigits(coins_count_));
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

void PopupCoinsReward::OnCollect() {
  if (!IsOpen()) return;
  MenuManager::PlaySound("button-next");
  Wallet::Earn(coins_count_);
  FlyCoins(*pile_, coins_count_);
  GameData::Save();
  Hide(false, {});
}

void PopupCoinsReward::OnRewardAds() {
  MenuManager::PlaySound("button-next");
  MobileAdsManager* ads = MobileAdsManager::Instance();
  if (!ads) return;
  ads->ShowRewardAd({*this,
                     [this] {
                       RefreshBonusButtons();
                       Log::Warning("Reward Ad closed!");
                     }},
                    {*this, [this] {
                       if (!IsOpen()) return;
                       Log::Warning("Reward Ad completed!");
                       coins_count_ = Doubled(coins_count_);
                       coins_text_->Set("+" + GroupDigits(coins_count_));
                       OnCollect();
                     }});
}

}  // namespace tumbrelin
