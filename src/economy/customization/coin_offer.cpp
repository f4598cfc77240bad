/*
 * Shows up to two cards: savings towards a wanted item, and free coins for watching an advert. The
 * cards are built once, `ShowFor` picks the item and the layout, and `Refresh` then reads the
 * wallet, the timer and the advert's state again in every late frame, so no other code has to
 * report a change. A watched advert grants the coins and starts the jingle.
 */
#include "economy/customization/coin_offer.h"

#include "core/session/menu_manager.h"
#include "core/session/wallet.h"
#include "economy/rewards/timed_rewards.h"
#include "economy/wallet/coin_counter.h"
#include "foundation/ads/mobile_ads_manager.h"
#include "foundation/time/date_time_helper.h"

namespace tumbrelin {
namespace {

constexpr Vec2 kCardSize{760, 830};
// Centres at -410 and 410 are 820 apart, so cards 760 wide leave a gap of 60.
constexpr float kCardOffset = 410;  // pixels from the middle, when there are two

}  // namespace

void CoinOffer::OnAttached() {
  AddWishCard();
  AddFreeCoinsCard();
}

void CoinOffer::AddWishCard() {
  wish_card_ = AddPanel(Self(), "Wish", {{-kCardOffset, 10}, kCardSize}).With<PopIn>();
  showroom_ = AddShowroom(*wish_card_, {0, 90});
  saved_bar_ = AddBar(*wish_card_, "Saved", {{30, -290}, {560, 84}}, Theme::kOrange);
  saved_text_ = AddText(*wish_card_, "Amount", {{40, -290}, {440, 64}}, "", {.size = 50});
  AddImage(*wish_card_, "Coin", {{-255, -290}, Vec2(120)}, "ui/coin");
}

void CoinOffer::AddFreeCoinsCard() {
  constexpr Place kButton{{0, -190}, {560, 140}};
  Object& card = AddPanel(Self(), "FreeCoins", {.size = kCardSize}).With<PopIn>(0.06f);
  free_card_ = card;
  AddRays(card, {0, 130}, 520, Theme::kGold.WithAlpha(0.5f));
  AddLabel(card, "Title", {{0, 335}, {660, 90}}, "shop.free-coins", {.size = 66});
  AddImage(card, "Coins", {{0, 140}, Vec2(300)}, "ui/coins");
  AddText(card, "Amount", {{0, -45}, {500, 120}}, fmt::format("+{}", FreeCoins::kAmount),
          {.size = 104, .color = Theme::kGold});
  AddLabel(card, "Hint", {{0, -320}, {660, 90}}, "shop.earn", {.size = 36, .wrap = true});
  sparkles_ = AddSparkles(card, {0, 140}, 2.2f);

  Button& watch = AddButton(card, "OnShopBuyCoins", kButton, {Theme::kGreen, "ui/icon_video", "shop.watch", 60});
  watch.Clicked.Subscribe(*this, &CoinOffer::OnShopBuyCoins);
  free_button_ = watch.Self();
  // Takes exactly the button's place; `Refresh` shows one of the two and hides the other.
  free_waiting_ = AddImage(card, "Waiting", kButton, "ui/pill", Theme::kNight).Self();
  AddImage(*free_waiting_, "Clock", {{-205, 0}, Vec2(84)}, "ui/icon_clock");
  waiting_text_ = AddLabel(*free_waiting_, "Label", {{45, 0}, {390, 90}}, "shop.no-video", {.size = 52});
}

void CoinOffer::ShowFor(Seat seat, const CustomInfo* wanted) {
  wanted_ = wanted;
  wish_card_->SetActive(wanted != nullptr);
  // Alone, the card moves to the middle; beside the wish card it goes to the right.
  free_card_->SetLocalPosition({wanted ? kCardOffset : 0, 10});
  if (wanted) showroom_->Show(wanted->type, Outfit::Of(seat).With(*wanted));
  Refresh();
}

void CoinOffer::Refresh() {
  const MobileAdsManager* ads = MobileAdsManager::Instance();
  // The manager can be null, which counts as having no advert ready.
  const bool due = FreeCoins::AreDue(), ready = due && ads && ads->RewardAdState() == AdState::Loaded;
  free_button_->SetActive(ready);
  free_waiting_->SetActive(!ready);
  const auto wait = DateTimeHelper::GetFromPreferences(Keys::kNextFreeCoins) - DeviceNow();
  waiting_text_->SetTermId(due ? "shop.no-video" : "shop.wait", {std::to_string(wait / std::chrono::minutes(1))});

  // This runs in each frame, also when no item is wanted, and the lines below need one.
  if (!wanted_) return;
  // Coins beyond the price don't count: 1200 coins towards a cost of 1000 give 1000, a full green
  // bar. The cost must be above zero, as it divides below.
  const int saved = std::clamp(Wallet::Coins(), 0, wanted_->cost);
  saved_bar_->Fill = static_cast<float>(saved) / wanted_->cost;
  saved_bar_->Tint = saved == wanted_->cost ? Theme::kGreen : Theme::kOrange;
  saved_text_->Set(GroupDigits(saved) + " / " + GroupDigits(wanted_->cost));
}

void CoinOffer::OnShopBuyCoins() {
  MenuManager::PlaySound("button-next");
  MobileAdsManager::Instance()->ShowRewardAd({}, {*this, [this] {
                                                    // The grant stands outside the check, so only the
                                                    // jingle depends on this object still being live.
                                                    FreeCoins::Grant();
                                                    if (IsLive()) StartRoutine(Jingle());
                                                  }});
}

Routine CoinOffer::Jingle() {
  // 15 ticks of 0.06 seconds last 0.9 seconds and shed 30 sparkles.
  constexpr int kTicks = 15;
  constexpr float kTickGap = 0.06f;  // seconds
  for (int tick = 0; tick < kTicks; ++tick) {
    co_await Wait(kTickGap);
    MenuManager::PlaySound("casino-coin");
    sparkles_->Emit(2);
  }
}

}  // namespace tumbrelin
