/*
 * Lays out a card for each step of the streak, restyles the cards on showing, and hands out
 * today's reward on collect. The first three steps pay the coins of `kCoins`, the next two give a
 * pinata with one gift or two. Collecting gives the reward first, then opens the popup that
 * reveals it, then closes with `{true}`, all within the life of one `Payment`. `collected_` keeps
 * a second press from paying again.
 */
#include "economy/rewards/popup_daily_reward.h"

#include "core/save/game_data.h"
#include "core/save/payment.h"
#include "core/session/menu_manager.h"
#include "core/widgets/frames.h"
#include "economy/rewards/popup_pinata.h"
#include "economy/rewards/reminders.h"
#include "economy/rewards/reward_effects.h"
#include "economy/rewards/timed_rewards.h"
#include "economy/wallet/coin_counter.h"
#include "engine/anim/animator.h"
#include "foundation/ads/mobile_ads_manager.h"
#include "foundation/time/date_time_helper.h"

namespace tumbrelin {
namespace {

constexpr Vec2 kCardSize{300, 430};
// The pitch leaves a gap of 30 between cards 300 wide.
constexpr float kCardPitch = 330;
constexpr float kCardsY = 50;

}  // namespace

void PopupDailyReward::Initialize() {
  const PopupFrame frame =
      AddPopupFrame(*this, {.size = {1760, 840}, .title = "rewards.daily-title", .ribbon = Theme::kViolet});
  for (int day = 0; day < DailyStreak::kDays; ++day) AddSection(frame.panel, day);

  // The button and the "tomorrow" pill share one place, because `OnShowing` makes just one of them
  // active.
  constexpr Place kButton{{0, -300}, {560, 140}};
  Button& collect = AddButton(frame.panel, "OnCollect", kButton, {Theme::kGreen, {}, "rewards.collect", 64});
  collect.IsDefault = true;
  collect.Clicked.Subscribe(*this, &PopupDailyReward::OnCollect);
  enabled_button_ = collect.Self();
  Object& later = AddImage(frame.panel, "Tomorrow", kButton, "ui/pill", Theme::kNight).Self();
  AddImage(later, "Clock", {{-215, 0}, Vec2(84)}, "ui/icon_clock");
  AddLabel(later, "Label", {{45, 0}, {400, 90}}, "rewards.tomorrow", {.size = 48});
  disabled_button_ = later;
}

void PopupDailyReward::AddSection(Object& panel, int day) {
  // Centres the row on the panel: with five days, day 0 lies at -2 * 330 = -660, day 2 at 0 and
  // day 4 at 660.
  const float x = (day - (DailyStreak::kDays - 1) / 2.f) * kCardPitch;
  Object& slot = AddRect(panel, fmt::format("Day{}", day), {{x, kCardsY}, kCardSize});
  Object& select = AddRect(slot, "Select", {.size = kCardSize});
  AddRays(select, {0, 30}, 460, Theme::kGold.WithAlpha(0.55f));
  AddImage(select, "Glow", {.size = kCardSize + Vec2(34)}, "ui/panel", Theme::kGold);
  Object& card = AddImage(slot, "Card", {.size = kCardSize}, "ui/panel", Theme::kNight).Self();
  AddLabel(card, "Label", {{0, 160}, {260, 64}}, "rewards.day", {.size = 46}).SetArguments({std::to_string(day + 1)});

  // Days past the end of `kCoins` have no amount, so this test also keeps the `kCoins[day]` below
  // within its bounds.
  const bool pinata = day >= std::ssize(kCoins);
  if (pinata) {
    AddImage(card, "Pinata", {{0, 10}, Vec2(230)}, "rewards/pinata");
    AddLabel(card, "Gift", {{0, -150}, {270, 70}}, day == 3 ? "rewards.one-gift" : "rewards.two-gifts",
             {.size = 40, .color = Theme::kGold});
  } else {
    // The pile grows with the day: 150, 190, then 230.
    AddImage(card, "Coins", {{0, 10}, Vec2(150 + 40 * day)}, "ui/coins");
    AddText(card, "Amount", {{0, -150}, {260, 80}}, GroupDigits(kCoins[day]), {.size = 64, .color = Theme::kGold});
  }
  if (day == 4) {
    Object& pill = AddImage(card, "Twice", {{-85, 95}, {110, 64}}, "ui/pill", Theme::kRed).Self();
    AddText(pill, "Label", {.size = {90, 48}}, "x2", {.size = 40});
    pill.SetLocalRotation(-10);
  }
  Object& correct = AddImage(slot, "Correct", {{0, 10}, Vec2(136)}, "ui/knob", Theme::kGreen).Self().With<PopIn>();
  AddImage(correct, "Tick", {.size = Vec2(92)}, "ui/icon_check");
  sections_.push_back({day, card, select, correct});
}

void PopupDailyReward::OnShowing(const ScreenData& inData) {
  const std::optional<int> day = inData.Get<int>(0);
  const std::optional<bool> collected = inData.Get<bool>(1);
  if (!day || !collected) return Hide(true);
  day_ = *day;
  for (const RewardSection& section : sections_) {
    // With `day_` at 2, cards 0 and 1 are passed, card 2 is today's, and cards 3 and 4 are
    // neither, so they keep full opacity without a tick.
    const bool today = section.day == day_, passed = section.day < day_;
    section.select->SetActive(today);
    section.correct->SetActive(passed);
    section.card->SetOpacity(passed ? 0.6f : 1);
    // 1.06 is the middle of the loop's range of 1.03 to 1.09.
    section.card->SetScale(today ? 1.06f : 1);
    if (today) {
      section.card->With<Animator>(Clip("Bob", 1.2f).Looping().Scale("", Swing(1.03f, 1.09f, 1.2f)));
    }
  }
  enabled_button_->SetActive(!*collected);
  disabled_button_->SetActive(*collected);
}

void PopupDailyReward::OnCollect() {
  // Lives until the method returns, so it spans both the grant and the `Hide` whose close moves
  // the streak on.
  const Payment payment;
  if (!IsOpen()) return;
  if (collected_) return Hide(true);
  // The reward is given here, and reaches the save in one write with the step that the closing moves on: the popups
  // only show it.
  PopupManager* popups = PopupManager::Instance();
  if (day_ >= 0 && day_ < std::ssize(kCoins)) {
    collected_ = true;
    PayAhead(kCoins[day_]);
    popups->Show("menu-coins-reward", {DailyHeaderTerm, kCoins[day_], true});
  } else if (day_ == 3 || day_ == 4) {
    collected_ = true;
    // Step 3 asks for pinata 0 and step 4 for pinata 1. `GiveAhead` stops early when it has to pay
    // coins, so step 4 may bring back one entry; the size of the list, not the step, decides what
    // is passed on.
    const std::vector<std::string> gifts = PopupPinata::GiveAhead(day_ - 3);
    popups->Show("menu-pinata",
                 gifts.size() == 1 ? ScreenData{day_ - 3, gifts[0]} : ScreenData{day_ - 3, gifts.at(0), gifts.at(1)});
  }
  MenuManager::PlaySound("button-next");
  Hide(false, {true});
  if (MobileAdsManager* ads = MobileAdsManager::Instance()) ads->ShowInterstitialAd();
  constexpr std::chrono::hours kMorning{11};
  SendReminder("morning", DateTimeHelper::Today() + std::chrono::days(1) + kMorning);
}

}  // namespace tumbrelin
