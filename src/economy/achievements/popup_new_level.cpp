/*
 * Presents a reached level with its medal, rank name and coins, and stores nothing of the level
 * until OnCollect. Initialize builds the widgets, OnShowing fills them from the two integers in
 * the screen data, and both buttons lead to OnCollect, the advert one by way of a reward callback
 * that first doubles coins_count_. The advert button follows the loading state through a
 * subscription made in OnShowing and dropped in OnHiding.
 */
#include "economy/achievements/popup_new_level.h"

#include "core/save/game_data.h"
#include "core/save/payment.h"
#include "core/session/achievement_gate.h"
#include "core/session/menu_manager.h"
#include "core/session/wallet.h"
#include "core/widgets/frames.h"
#include "economy/achievements/profile_level.h"
#include "economy/wallet/coin_counter.h"
#include "engine/anim/tween.h"
#include "engine/audio/audio.h"
#include "foundation/ads/mobile_ads_manager.h"
#include "foundation/tools/tools_manager.h"

namespace tumbrelin {
namespace {

constexpr Vec2 kMedalAt{0, 150};

Particles& AddConfetti(Object& parent) {
  return AddStage(parent, "Confetti", {0, 420})
      .Add<Particles>(ParticleStyle{.picture = "fx/dot",
                                    .colors = {Theme::kRed, Theme::kBlue, Theme::kGreen, Theme::kGold, Theme::kPink},
                                    .life = {1.6f, 2.4f},
                                    .speed = {4, 9},
                                    .direction = 90,
                                    .spread = 110,
                                    .area = {6, 0.2f},
                                    .size = {0.35f, 0.6f},
                                    .rotation = {0, 360},
                                    .spin = {-400, 400},
                                    .gravity = {0, -9},
                                    .drag = 1.2f,
                                    .unscaled = true});
}

}  // namespace

void PopupNewLevel::Initialize() {
  const PopupFrame frame = AddPopupFrame(*this, {.size = {1000, 860}, .title = NewLevelTerm, .ribbon = Theme::kGreen});
  Object& panel = frame.panel;
  header_in_text_ = frame.title;
  confetti_particles_ = AddConfetti(panel);

  AddRays(panel, kMedalAt, 520, Theme::kGold.WithAlpha(0.55f));
  medal_ = AddImage(panel, "Medal", {kMedalAt, Vec2(300)}, "ranks/bronze");
  medal_->Self().With<PopIn>(0.15f);
  level_text_ = AddText(medal_->Self(), "Level", {{0, 0}, {150, 120}}, "", {.size = 100});
  crown_go_ = AddImage(medal_->Self(), "Crown", {{0, 6}, Vec2(150)}, "ui/crown").Self();

  rank_in_text_ = AddLabel(panel, "Rank", {{0, -40}, {860, 80}}, {}, {.size = 64, .color = Theme::kGold});
  Object& prize = AddImage(panel, "Prize", {{0, -150}, {420, 110}}, "ui/pill", Theme::kNight).Self();
  AddImage(prize, "Coin", {{-140, 0}, Vec2(80)}, "ui/coin");
  coins_text_ = AddText(prize, "Amount", {{45, 0}, {240, 84}}, "", {.size = 70, .color = Theme::kGold});

  Button& collect = AddButton(panel, "OnCollect", {{-215, -300}, {380, 140}}, {Theme::kGreen, {}, "level.collect", 58});
  collect.IsDefault = true;
  collect.Clicked.Subscribe(*this, &PopupNewLevel::OnCollect);
  x2_button_ =
      AddButton(panel, "OnRewardAds", {{215, -300}, {380, 140}}, {Theme::kOrange, "ui/icon_video", "level.double", 58});
  x2_button_->Clicked.Subscribe(*this, &PopupNewLevel::OnRewardAds);
}

void PopupNewLevel::OnShowing(const ScreenData& inData) {
  const std::optional<int> level = inData.Get<int>(0), coins = inData.Get<int>(1);
  // Both values must be present; without either, the popup hides before any widget, achievement or
  // advert is touched.
  if (!level || !coins) return Hide(true);
  // Level 0 is shown as 1, and a level above kLast as kLast, so the test for the top below can be
  // an equality.
  level_ = std::clamp(*level, 1, ProfileLevel::kLast);
  coins_count_ = *coins;
  ads_watched_ = false;
  level_text_->Set(level_);
  coins_text_->Set(GroupDigits(coins_count_));
  medal_->SetPicture(RankPicture(level_));

  RefreshBonusButtons();
  MobileAdsManager::Instance()->OnRewardAdLoaded.Subscribe(*this, &PopupNewLevel::RefreshBonusButtons);

  const bool top = level_ == ProfileLevel::kLast;
  // The achievement comes with the showing and doesn't wait for the coins to be collected.
  if (top) Achievements::Unlock(kTopLevelAchievement);
  // The number and the crown share the middle of the medal, so just one of them is active.
  level_text_->Self().SetActive(!top);
  crown_go_->SetActive(top);
  header_in_text_->SetTermId(top ? CupTerm : NewLevelTerm);
  rank_in_text_->SetTermId(RankTerm(level_));

  confetti_particles_->Emit(90);
  PlaySound("ui/level-up");
  MobileAdsManager::Instance()->ShowInterstitialAd();
}

void PopupNewLevel::OnHiding() { MobileAdsManager::Instance()->OnRewardAdLoaded.Unsubscribe(*this); }

void PopupNewLevel::RefreshBonusButtons() {
  x2_button_->Interactable = MobileAdsManager::Instance()->RewardAdState() == AdState::Loaded;
}

void PopupNewLevel::OnCollect() {
  const Payment payment;
  // The call may come from the button or from the advert's reward; once the popup is no longer
  // open, a later one pays nothing.
  if (!IsOpen()) return;
  MenuManager::PlaySound("button-next");
  // The stored level never goes down here: with 12 stored and 11 on show it stays 12, though the
  // points still go back to 0.
  ProfileLevel::RiseTo(std::max(level_, ProfileLevel::Current().level));
  Wallet::Earn(coins_count_);
  Hide(false);
  // Asks on even levels only, and not after the advert button was used: level 4 can ask, level 5
  // can't.
  if (!ads_watched_ && level_ % 2 == 0) ToolsManager::Instance()->RequestReview();
}

void PopupNewLevel::OnRewardAds() {
  MenuManager::PlaySound("button-next");
  ads_watched_ = true;
  const auto closed = [this] {
    RefreshBonusButtons();
    Log::Warning("Reward Ad closed!");
  };
  const auto granted = [this] {
    Log::Warning("Reward Ad completed!");
    // Doubled before OnCollect reads it, so 200 coins are paid as one sum of 400.
    coins_count_ *= 2;
    OnCollect();
  };
  MobileAdsManager::Instance()->ShowRewardAd({*this, closed}, {*this, granted});
}

}  // namespace tumbrelin
