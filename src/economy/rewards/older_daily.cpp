/*
 * Keeps a five-step daily streak going across two scenes. IntroReward marks each start and puts
 * the saved step back to 0 after a long absence; MenuReward then reads that mark to decide whether
 * the panel opens by itself. A press goes through GetReward to Claim, which pays the coins or
 * releases the gifts, moves the step on, saves it and restarts the wait. A bonus goes through
 * OlderBonus and is picked up in OnStep. The step and the mark pass between the scenes through
 * Prefs, so the start scene must run before the menu.
 */
#include "economy/rewards/older_daily.h"

#include <fmt/format.h>

#include "core/save/payment.h"
#include "core/session/keys.h"
#include "core/session/wallet.h"
#include "economy/rewards/older_bonus.h"
#include "economy/rewards/older_pinata.h"
#include "economy/rewards/reminders.h"
#include "economy/rewards/reward_effects.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "foundation/time/date_time_helper.h"
#include "foundation/time/world_time_api.h"

namespace tumbrelin {

void IntroReward::OnCreated() { Timer.Read(Keys::kCheckDeactivateTime); }

void IntroReward::OnStart() {
  Prefs::Set(Keys::kDailyReward, 1);
  Timer.Parse();
  const LocalTime now = DeviceNow();
  // A clock behind the last start has been set back, or has left summer time: that is no absence.
  const bool setBack = Timer.lastCheastopen > WorldTimeAPI::TicksOf(now);
  // A start on Monday at 20:00 and the next on Wednesday at 07:00 are 35 hours apart and keep the
  // streak; at 09:00 it is 37 and the step goes back to 0.
  if (!setBack && Timer.IsCheastReddy(now)) {
    const Payment payment;
    Prefs::Set(Keys::kRewardDay, 0);
  }
  // Every start counts as a visit, so the absence is measured from the last start and not from the
  // last claim. This comes after the check, which needs the old value.
  RestartTime();
}

void IntroReward::RestartTime() { Timer.Start(Keys::kCheckDeactivateTime, DeviceNow()); }

IntroReward& AddIntroReward(Object& object) { return object.Add<IntroReward>(); }

void MenuReward::OnCreated() {
  Timer.Read(Keys::kLastRewardOpen);
  RateCount = Prefs::Get(Keys::kRateCount);
}

void MenuReward::OnStart() {
  if (CoinsText) CoinsText->Set("0");
  Timer.Parse();
  // A start that is no number is none: stored so, as the payment that comes next would store it.
  Timer.Store(Keys::kLastRewardOpen);
  const int stored = Prefs::Get(Keys::kRewardDay);
  // A step that does not exist starts the streak again.
  CurDay = stored >= 0 && stored < kSteps ? stored : 0;
  ShowSteps();
  // With nothing to claim, the opening mark is spent as well, so that a later return to the menu
  // within the same start doesn't open the panel.
  if (!Timer.IsCheastReddy(DeviceNow())) {
    if (ActiveButton) ActiveButton->SetActive(false);
    if (DisableButton) DisableButton->SetActive(true);
    RewardNum = 0;
    Prefs::Set(Keys::kDailyReward, 0);
    return;
  }
  RewardNum = Prefs::Get(Keys::kDailyReward);
  if (RewardNum != 1) return;
  if (RewardPanel && RateCount != kRateAsking) RewardPanel->SetActive(true);
  // The mark is cleared even when the rating keeps the panel shut, so this start's opening is used
  // up either way.
  Prefs::Set(Keys::kDailyReward, 0);
}

// Steps below CurDay are ticked and CurDay itself is lit: at 2, steps 0 and 1 have ticks and step
// 2 glows. At 0 nothing is ticked.
void MenuReward::ShowSteps() {
  for (int step = 0; step < kSteps; ++step) {
    if (CorrectArray[step]) CorrectArray[step]->SetActive(step < CurDay);
    if (LightArray[step]) LightArray[step]->SetActive(step == CurDay);
  }
}

void MenuReward::OnFrame() {
  if (Input::WasPressed(DebugKey::Q)) Claim();
  CountUp.Follow(CurCoins, CoinsText.Get(), "+");
  if (IsActive) return;
  if (!Timer.IsCheastReddy(DeviceNow())) return;
  if (ActiveButton) ActiveButton->SetActive(true);
  if (DisableButton) DisableButton->SetActive(false);
  // As the flag is set only here, GetReward does nothing until a frame has found the timer ready;
  // Claim takes it off again.
  IsActive = true;
}

void MenuReward::GetReward() {
  // The button greys as it is pressed, but two presses can come in one frame.
  if (IsActive) Claim();
}

void MenuReward::Claim() {
  // The coins or gifts, the step and the timer reach the save together: a kill keeps all of them or none, so a
  // relaunch neither pays the day again nor uses it up for nothing.
  const Payment payment;
  IsActive = false;
  if (ActiveButton) ActiveButton->SetActive(false);
  if (DisableButton) DisableButton->SetActive(true);
  CountUp.CoinPitch += 0.9f;
  PlaySound("ui/button");
  if (CurDay < std::ssize(kCoins)) {
    // The amount is read before the step moves on: a claim at step 1 pays kCoins[1], 250, and
    // leaves step 2 to come.
    CurCoins = kCoins[CurDay];
    ++CurDay;
    CallAfter(CoinCountUp::kDelay, &MenuReward::PlayCount);
    if (GetCoinsCanvas) GetCoinsCanvas->SetActive(true);
    Pay(CurCoins);
  } else if (CurDay == 3) {
    CurDay = 4;
    if (Gifts) Gifts->GiveAhead(1);
    if (LlamaCanvas) LlamaCanvas->SetActive(true);
    if (Llama1) Llama1->SetActive(true);
  } else {
    // The last step wraps to 0. Llama1 may still be active from the claim before, since closing
    // their shared canvas doesn't switch it off.
    CurDay = 0;
    if (Gifts) Gifts->GiveAhead(2);
    if (Llama1) Llama1->SetActive(false);
    if (LlamaCanvas) LlamaCanvas->SetActive(true);
    if (Llama2) Llama2->SetActive(true);
  }
  ShowSteps();
  Prefs::Set(Keys::kRewardDay, CurDay);
  if (RewardPanel) RewardPanel->SetActive(false);
  // One reading of the clock serves the timer and the reminder, so the reminder falls due just as
  // the 24 hours end.
  const LocalTime now = DeviceNow();
  Timer.Start(Keys::kLastRewardOpen, now);
  SendReminder("daily", now + std::chrono::hours(24));
}

// UpdateCoins comes after the coins are earned, so a listener that reads the wallet finds the new
// total.
void MenuReward::Pay(int coins) {
  const Payment payment;
  Wallet::Earn(coins);
  if (UpdateCoins) UpdateCoins();
}

namespace {

// Called on both ways out of the coins screen, with the bonus or without it.
void SendMorningReminder() {
  constexpr std::chrono::hours kMorning{11};
  SendReminder("morning", DateTimeHelper::Today() + std::chrono::days(1) + kMorning);
}

}  // namespace

void MenuReward::CloseGiftCanvas() {
  if (GetCoinsCanvas) GetCoinsCanvas->SetActive(false);
  PlaySound("ui/button");
  SendMorningReminder();
}

void MenuReward::BonusButton() {
  // One advert for the coins on show, however fast the taps come.
  if (CheckBonus || !GetCoinsCanvas || !GetCoinsCanvas->IsActive()) return;
  CheckBonus = true;
  GameKey = kBonusKind;
  // The amount is copied, as the payment may run when this screen has gone.
  OlderBonus::Request(GameKey, *this, [coins = CurCoins] { Wallet::Earn(coins); });
  GetCoinsCanvas->SetActive(false);
  PlaySound("ui/button");
  SendMorningReminder();
}

void MenuReward::OnStep() {
  if (CheckBonus && OlderBonus::Granted(*this, kBonusKind)) GetMoreCoins();
}

// The bonus itself was paid by the grant, so this only ends the wait, plays the sound and tells
// the listener.
void MenuReward::GetMoreCoins() {
  CheckBonus = false;
  PlaySound("ui/cash");
  if (UpdateCoins) UpdateCoins();
}

void MenuReward::ClosePresentCanvas() {
  if (LlamaCanvas) LlamaCanvas->SetActive(false);
  PlaySound("ui/button");
}

void MenuReward::OpenRewardCanvas() {
  if (RewardPanel) RewardPanel->SetActive(true);
  PlaySound("ui/button");
}

void MenuReward::CloseRewardCanvas() {
  if (RewardPanel) RewardPanel->SetActive(false);
  PlaySound("ui/button-prev");
}

namespace {

constexpr Vec2 kCardSize{300, 430};
constexpr float kCardPitch = 330;

/// A step's card, with its highlight behind and its tick in front.
void AddStepCard(MenuReward& reward, Object& panel, int step) {
  // Centres the row on the panel: the five cards stand at -660, -330, 0, 330 and 660, and at 300
  // wide they leave gaps of 30.
  const float x = (static_cast<float>(step) - (MenuReward::kSteps - 1) / 2.f) * kCardPitch;
  Object& slot = AddRect(panel, fmt::format("Day{}", step), {{x, 50}, kCardSize});
  Object& light = AddRect(slot, "Light", {.size = kCardSize});
  AddRays(light, {0, 30}, 460, Theme::kGold.WithAlpha(0.55f));
  AddImage(light, "Glow", {.size = kCardSize + Vec2(34)}, "ui/panel", Theme::kGold);
  Object& card = AddImage(slot, "Card", {.size = kCardSize}, "ui/panel", Theme::kNight).Self();
  AddLabel(card, "Label", {{0, 160}, {260, 64}}, "rewards.day", {.size = 46}).SetArguments({std::to_string(step + 1)});
  // Steps past the end of kCoins show a gift instead, by the same test as in Claim, so a change to
  // kCoins affects both. The coin pictures grow with the step: 150, 190, 230.
  if (step < std::ssize(MenuReward::kCoins)) {
    AddImage(card, "Coins", {{0, 10}, Vec2(150 + 40 * static_cast<float>(step))}, "ui/coins");
    AddText(card, "Amount", {{0, -150}, {260, 80}}, std::to_string(MenuReward::kCoins[step]),
            {.size = 64, .color = Theme::kGold});
  } else {
    AddImage(card, "Pinata", {{0, 10}, Vec2(230)}, "rewards/pinata");
    AddLabel(card, "Gift", {{0, -150}, {270, 70}}, step == 3 ? "rewards.one-gift" : "rewards.two-gifts",
             {.size = 40, .color = Theme::kGold});
  }
  Object& tick = AddImage(slot, "Correct", {{0, 10}, Vec2(136)}, "ui/knob", Theme::kGreen).Self().With<PopIn>();
  AddImage(tick, "Tick", {.size = Vec2(92)}, "ui/icon_check");
  light.With<Animator>(Clip("Bob", 1.2f).Looping().Scale("", Swing(1.02f, 1.07f, 1.2f)));
  reward.LightArray[step] = light;
  reward.CorrectArray[step] = tick;
  light.SetActive(false);
  tick.SetActive(false);
}

void AddRewardPanel(MenuReward& reward, Object& screen) {
  Object& canvas = AddBackdrop(screen, "RewardPanel", 0.7f);
  Object& panel = AddPanel(canvas, "Panel", {{0, 0}, {1760, 840}}, Theme::kPurple);
  AddRibbon(panel, "Title", {0, 380}, 820, "rewards.daily-title", Theme::kViolet);
  for (int step = 0; step < MenuReward::kSteps; ++step) AddStepCard(reward, panel, step);
  // The two buttons share one place, and one shows at a time. They are built in the state for a
  // claim that is ready, which OnStart turns round when it isn't.
  constexpr Place kButton{{0, -300}, {560, 140}};
  Button& collect = AddButton(panel, "ActiveButton", kButton, {Theme::kGreen, {}, "rewards.collect", 64});
  collect.IsDefault = true;
  collect.Clicked.Subscribe(reward, &MenuReward::GetReward);
  reward.ActiveButton = collect.Self();
  Object& later = AddImage(panel, "DisableButton", kButton, "ui/pill", Theme::kNight).Self();
  AddImage(later, "Clock", {{-215, 0}, Vec2(84)}, "ui/icon_clock");
  AddLabel(later, "Label", {{45, 0}, {400, 90}}, "rewards.tomorrow", {.size = 48});
  later.SetActive(false);
  reward.DisableButton = later;
  Button& close = AddButton(panel, "CloseRewardCanvas", {{-20, -20}, Vec2(110), Anchor::kTopRight},
                            {.color = Theme::kRed, .icon = "ui/icon_close"});
  close.IsBack = true;
  close.Clicked.Subscribe(reward, &MenuReward::CloseRewardCanvas);
  reward.RewardPanel = canvas;
  canvas.SetActive(false);
}

void AddCoinsScreen(MenuReward& reward, Object& screen) {
  const OlderPrizeScreen prize =
      AddOlderPrizeScreen(screen, "GetCoinsCanvas", "rewards.daily-prize", Theme::kViolet,
                          {reward, &MenuReward::CloseGiftCanvas}, {reward, &MenuReward::BonusButton});
  AddImage(prize.panel, "Coins", {OlderPrizeScreen::kPictureAt, Vec2(300)}, "ui/coins").Self().With<PopIn>(0.1f);
  PrizeCheer& cheer = prize.canvas.Add<PrizeCheer>();
  cheer.Fountain = AddCoinFountain(prize.panel, OlderPrizeScreen::kPictureAt + Vec2(0, 30));
  cheer.Confetti = AddConfettiBurst(prize.panel, "Confetti", OlderPrizeScreen::kPictureAt + Vec2(0, 60));
  reward.CoinsText = prize.coins;
  reward.GetCoinsCanvas = prize.canvas;
}

}  // namespace

MenuReward& AddOlderDailyReward(Object& menu, const Place& place, Object& screen) {
  Object& spot = AddRect(menu, "DailyReward", place);
  // Comes first because the builders below fill its references; Claim passes over any that are
  // empty.
  MenuReward& reward = spot.Add<MenuReward>();
  Button& badge =
      AddBadgeButton(spot, "OpenRewardCanvas", {{}, place.size}, {Theme::kViolet, "menu/gift", "menu.daily", 36});
  badge.Clicked.Subscribe(reward, &MenuReward::OpenRewardCanvas);
  Tween::Rotate(badge.Self(), 6, 0.3f).Eased(Ease::InOutSine).Loop(-1, true);
  AddRewardPanel(reward, screen);
  AddCoinsScreen(reward, screen);
  Object& llamas = AddBackdrop(screen, "LlamaCanvas", 0.78f);
  const OlderPinata pinata = AddOlderPinata(llamas, reward, screen);
  reward.Llama1 = pinata.one.Self();
  reward.Llama2 = pinata.two.Self();
  reward.Gifts = pinata.box;
  reward.LlamaCanvas = llamas;
  llamas.SetActive(false);
  return reward;
}

}  // namespace tumbrelin
