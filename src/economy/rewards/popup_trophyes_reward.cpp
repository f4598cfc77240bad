/*
 * Builds and runs two popups: one that presents a trophy with its coins, and a tutorial of three
 * cards. For the trophy, `Initialize` creates the pictures and buttons, and a showing then picks
 * one picture by place and loads the amount into `prize_`, which does the paying. Both buttons
 * lead to `OnCollect`, one directly and the other after an advert has doubled the prize. The popup
 * listens for loaded adverts from its showing until its hiding, so the doubling button can appear
 * while it is open. The tutorial keeps no state and just closes.
 */
#include "economy/rewards/popup_trophyes_reward.h"

#include "core/save/game_data.h"
#include "core/session/menu_manager.h"
#include "core/session/palette.h"
#include "core/session/wallet.h"
#include "core/widgets/frames.h"
#include "economy/wallet/coin_counter.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "foundation/ads/mobile_ads_manager.h"

namespace tumbrelin {

void PopupTrophyesReward::Initialize() {
  Object& panel =
      AddPopupFrame(*this,
                    {.size = {940, 900}, .title = "rewards.trophy-title", .ribbon = Theme::kOrange, .closable = false})
          .panel;
  AddRays(panel, {0, 110}, 680, Theme::kGold.WithAlpha(0.5f));
  const std::pair<const char*, const char*> places[] = {{"ui/trophy", "rewards.trophy-1"},
                                                        {"rewards/trophy_silver", "rewards.trophy-2"},
                                                        {"rewards/trophy_bronze", "rewards.trophy-3"},
                                                        {"menu/medal", "rewards.trophy-4"}};
  for (int place = 0; const auto& [picture, term] : places) {
    // All trophies are stacked on the same spot, and `OnShowing` leaves one of them active. Their
    // names count from 1 but `trophy_data_` counts from 0, so "Trophy1" is entry 0.
    Object& trophy = AddRect(panel, fmt::format("Trophy{}", ++place), {{0, 110}, Vec2(330)}).With<PopIn>(0.15f);
    // The gleam scales the picture inside, not the trophy that carries `PopIn`, so the two
    // animations don't drive the same object.
    AddImage(trophy, "Picture", {.size = Vec2(330)}, picture)
        .Self()
        .With<Animator>(Clip("Gleam", 1.6f).Looping().Scale("", Swing(1, 1.06f, 1.6f)));
    trophy_data_.push_back({term, trophy});
  }
  trophyes_text_ = AddLabel(panel, "Caption", {{0, -100}, {820, 80}}, "", {.size = 54});
  prize_.label = AddPrizeAmount(panel, {0, -210}, 100);
  // The coins fly from the amount's own text, as this popup has no separate pile.
  prize_.pile = prize_.label->Self();
  // `PrizeButtons` holds references that must be bound when it is made, so the optional stays
  // empty until here. `RefreshBonusButtons` reads it unchecked and must not run earlier.
  buttons_.emplace(AddPrizeButtons(panel, -345));
  buttons_->collect.Clicked.Subscribe(*this, &PopupTrophyesReward::OnCollect);
  buttons_->doubling.Clicked.Subscribe(*this, &PopupTrophyesReward::OnRewardAds);
  confetti_ = AddConfettiBurst(Self(), "Confetti", {0, 200});
}

void PopupTrophyesReward::OnShowing(const ScreenData& inData) {
  const std::optional<int> position = inData.Get<int>(0), coins = inData.Get<int>(1);
  if (!position || !coins) {
    Hide(true, {});
    return;
  }
  // Places beyond the last picture share the medal: place 7 becomes 3. A negative place becomes 0.
  position_ = std::clamp(*position, 0, static_cast<int>(trophy_data_.size()) - 1);
  trophyes_text_->SetTermId(trophy_data_[position_].term);
  // When the third value is true, the whole amount counts as paid. For 300 coins `paid` is 300, so
  // collecting adds nothing to the wallet and just flies the coins.
  prize_.Show(*coins, inData.IsTrue(2) ? *coins : 0);
  // Sets the buttons for the advert state of this moment; the subscription below covers an advert
  // that loads later.
  RefreshBonusButtons();
  MobileAdsManager* ads = MobileAdsManager::Instance();
  if (ads) ads->OnRewardAdLoaded.Subscribe(*this, &PopupTrophyesReward::RefreshBonusButtons);
  for (int place = 0; place < std::ssize(trophy_data_); ++place)
    trophy_data_[place].trophy->SetActive(place == position_);
  confetti_->Emit(90);
  PlaySound("ui/reward");
  if (ads) ads->ShowInterstitialAd();
}

void PopupTrophyesReward::OnHiding() {
  if (MobileAdsManager* ads = MobileAdsManager::Instance()) ads->OnRewardAdLoaded.Unsubscribe(*this);
}

void PopupTrophyesReward::OnCollect() { prize_.Collect(*this); }

void PopupTrophyesReward::OnRewardAds() {
  // The second callback runs when the advert goes, watched or not, and brings the doubling button
  // in line with the advert state left behind.
  prize_.OfferDouble(
      *this, [this] { OnCollect(); }, [this] { RefreshBonusButtons(); });
}

void PopupTutorial::Initialize() {
  const PopupFrame frame =
      AddPopupFrame(*this, {.size = {1560, 860}, .title = "rewards.tutorial-title", .ribbon = Theme::kBlue});
  constexpr Vec2 kCard{440, 470};
  constexpr float kPitch = 480, kY = 60;
  const char* terms[] = {"rewards.tutorial-pick", "rewards.tutorial-corners", "rewards.tutorial-win"};
  for (int step = 0; step < 3; ++step) {
    // Steps 0, 1 and 2 stand at x = -480, 0 and 480; as a card is 440 wide, gaps of 40 remain.
    Object& card = AddImage(frame.panel, fmt::format("Step{}", step + 1), {{(step - 1) * kPitch, kY}, kCard},
                            "ui/panel", Theme::kNight)
                       .Self()
                       .With<PopIn>(0.1f + 0.08f * step);
    Object& number = AddImage(card, "Number", {{-170, 185}, Vec2(86)}, "ui/knob", Theme::kGold).Self();
    AddText(number, "Label", {.size = Vec2(60)}, std::to_string(step + 1), {.size = 50});
    AddLabel(card, "Text", {{0, -150}, {400, 130}}, terms[step], {.size = 42, .wrap = true});
  }
  // The cards are found again by the names formatted in the loop, so both spellings must stay the
  // same.
  Object& pick = frame.panel.At("Step1");
  AddImage(pick, "Game", {{0, 50}, Vec2(230)}, "sumo/icon");
  AddImage(pick, "Hand", {{80, -20}, Vec2(120)}, "ui/icon_hand");
  Object& corners = frame.panel.At("Step2");
  for (int seat = 0; seat < kSeatCount; ++seat) {
    // Even seats go left and odd ones right; seats 0 and 1 take the upper row and later ones the
    // lower. Seat 2 lands at {-75, -15}.
    const Vec2 at{seat % 2 == 0 ? -75.f : 75.f, seat < 2 ? 115.f : -15.f};
    Object& knob =
        AddImage(corners, fmt::format("Seat{}", seat), {at, Vec2(120)}, "ui/stick_base", ColorOf(kSeats[seat])).Self();
    AddImage(knob, "Knob", {.size = Vec2(70)}, "ui/stick_knob", ColorOf(kSeats[seat]));
  }
  Object& win = frame.panel.At("Step3");
  AddImage(win, "Trophy", {{-30, 60}, Vec2(220)}, "ui/trophy");
  AddImage(win, "Coins", {{95, -10}, Vec2(130)}, "ui/coins");

  Button& ok = AddButton(frame.panel, "OnGotIt", {{0, -320}, {480, 140}},
                         {Theme::kGreen, "ui/icon_check", "rewards.got-it", 60});
  ok.IsDefault = true;
  ok.Clicked.Subscribe(*this, [this] { Hide(false, {}); });
}

}  // namespace tumbrelin
