/*
 * Offers a fixed sum of coins for watching a rewarded advert. A press asks the advert manager for
 * one and hands it two callbacks, one for its close and one for the grant; either can close the
 * popup with `{true}`.
 */
#include "economy/rewards/popup_free_coins.h"

#include "core/session/menu_manager.h"
#include "core/widgets/frames.h"
#include "economy/rewards/reward_effects.h"
#include "economy/rewards/timed_rewards.h"
#include "foundation/ads/mobile_ads_manager.h"

namespace tumbrelin {

void PopupFreeCoins::Initialize() {
  Object& panel =
      AddPopupFrame(*this, {.size = {1000, 800}, .title = "rewards.free-title", .ribbon = Theme::kGreen}).panel;
  AddRays(panel, {0, 150}, 560, Theme::kGold.WithAlpha(0.45f));
  pile_ = AddImage(panel, "Coins", {{0, 150}, Vec2(300)}, "ui/coins").Self().With<PopIn>(0.12f);
  AddImage(panel, "Video", {{150, 70}, Vec2(120)}, "ui/icon_video").Self().With<PopIn>(0.25f);
  AddPrizeAmount(panel, {0, -55}, 120).Set(fmt::format("+{}", FreeCoins::kAmount));
  AddLabel(panel, "Hint", {{0, -165}, {860, 100}}, "rewards.free-hint", {.size = 42, .wrap = true});
  Button& watch =
      AddButton(panel, "OnAds", {{0, -300}, {520, 140}}, {Theme::kGreen, "ui/icon_play", "rewards.watch", 60});
  watch.IsDefault = true;
  watch.Clicked.Subscribe(*this, &PopupFreeCoins::OnAds);
}

void PopupFreeCoins::OnAds() {
  if (asked_ || !IsOpen()) return;
  MenuManager::PlaySound("button-next");
  MobileAdsManager* ads = MobileAdsManager::Instance();
  if (!ads) return;
  // The grant may come after the close, when this popup is gone; the coins are owed all the same.
  const Ref<PopupFreeCoins> self = *this;
  const auto grant = [self] {
    // Pays before the check on `self`, since only the flying coins and the close need the popup to
    // exist.
    FreeCoins::Grant();
    if (!self) return;
    FlyCoins(*self->pile_, FreeCoins::kAmount);
    self->Hide(false, {true});
  };
  // The close callback is tied to this popup, the grant to its parent, so that it can outlast the
  // popup. A true result blocks further presses, while false leaves the button free for another
  // try.
  asked_ = ads->ShowRewardAd({*this, [this] { Hide(false, {true}); }}, {*Self().Parent(), grant});
}

}  // namespace tumbrelin
