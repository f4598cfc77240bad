/*
 * Runs a wheel of fortune that can be spun once per wait and pays coins. The badge opens the
 * wheel, and TurnWheel draws the sector, starts the timer and pays at once, before the wheel has
 * moved. OnFrame then only plays the turn out, and when it ends ShowPrize swaps the wheel for the
 * prize window and starts the count-up. From there the player collects or asks for the same amount
 * again through a bonus, which OnStep polls for.
 */
#include "economy/rewards/older_wheel.h"

#include "core/save/payment.h"
#include "core/session/achievement_gate.h"
#include "core/session/keys.h"
#include "core/session/wallet.h"
#include "economy/rewards/fortune_wheel.h"
#include "economy/rewards/older_bonus.h"
#include "economy/rewards/reward_effects.h"
#include "engine/anim/animator.h"
#include "engine/base/random.h"
#include "engine/time/time.h"

namespace tumbrelin {

using namespace FortuneWheel;

void FortuneWheelManager::OnCreated() { Timer.Read(Keys::kLastSpinWheel); }

void FortuneWheelManager::OnStart() {
  if (CoinsText) CoinsText->Set("0");
  // Must come before the first OnFrame, which stores the timer: an unparsed start of 0 would
  // overwrite the saved one and make the spin due again.
  Timer.Parse();
}

void FortuneWheelManager::OpenSpinCanvas() {
  PlaySound("ui/button");
  if (SpinCanvas) SpinCanvas->SetActive(true);
}

void FortuneWheelManager::CloseSpinCanvas() {
  PlaySound("ui/button-prev");
  if (SpinCanvas) SpinCanvas->SetActive(false);
}

void FortuneWheelManager::OnFrame() {
  // Writes only when the key no longer holds the start in memory, and then puts that start back.
  Timer.Store(Keys::kLastSpinWheel);
  CountUp.Follow(CurCoins, CoinsText.Get(), "+");
  // Only shows the badge; hiding it is left to TurnWheel, which also restarts the timer.
  if (SpinBonusButton && Timer.IsCheastReddy(DeviceNow())) SpinBonusButton->SetActive(true);
  if (GoButton) GoButton->SetActive(!_isStarted);
  if (DisableGoButton) DisableGoButton->SetActive(_isStarted);
  if (!_isStarted) return;
  _currentLerpRotationTime += Time::Delta();
  const bool over = _currentLerpRotationTime > kSpinSeconds;
  // Held at the full time, so the last turn lands on the final angle however long the frame was.
  if (over) _currentLerpRotationTime = kSpinSeconds;
  if (Circle) Circle->Turn(AngleAt(_startAngle, _finalAngle, _currentLerpRotationTime));
  if (!over) return;
  _isStarted = false;
  // Has to precede GiveAwardByAngle, which reads _startAngle. It is also where the next spin
  // begins.
  _startAngle = RestingAngle(_finalAngle);
  ShowPrize(GiveAwardByAngle());
}

void FortuneWheelManager::TurnWheel() {
  // The spin button hides as the wheel turns, but two presses can come in one frame.
  if (_isStarted) return;
  // There is no way out while the wheel turns; CloseGiftCanvas and BonusButton bring the button
  // back.
  if (CloseButton) CloseButton->SetActive(false);
  if (SpinBonusButton) SpinBonusButton->SetActive(false);
  _currentLerpRotationTime = 0;
  PlaySound("ui/button");
  if (CircleSource) CircleSource->Play();
  // The sector is settled here; the turning that follows has no say in the prize.
  _finalAngle = FinalAngle(Random().Int(0, kSectors - 1));
  _isStarted = true;
  if (Circle) {
    Circle->Spun = true;
    Circle->State = WheelLook::Mood::Turning;
  }
  // The prize is known now, and paid with the spin that uses up the day: a game that ends while the wheel turns has
  // neither spent the spin for nothing nor can spin again.
  const Payment payment;
  Timer.Start(Keys::kLastSpinWheel, DeviceNow());
  // Worked out just as OnFrame and GiveAwardByAngle do when the wheel stops, so the prize shown is
  // the one paid. Change one and the other must follow.
  CurCoins = PrizeAt(RestingAngle(_finalAngle));
  if (CurCoins == kTopPrize) Achievements::Unlock(kTopPrizeAchievement);
  // The profile hears of it as the wheel stops, lest its coins tell the prize first.
  Wallet::Earn(CurCoins);
  if (WheelNotification) WheelNotification();
}

int FortuneWheelManager::GiveAwardByAngle() const { return PrizeAt(_startAngle); }

// Pays nothing, since TurnWheel has done so; it shows the prize and lets the profile hear of it.
void FortuneWheelManager::ShowPrize(int awardCoins) {
  if (CircleSource) CircleSource->Stop();
  CurCoins = awardCoins;
  if (UpdateCoins) UpdateCoins();
  // The count-up waits 0.65 s, so the prize window is up before its number starts to climb.
  CallAfter(CoinCountUp::kDelay, &FortuneWheelManager::PlayCount);
  if (Circle) {
    Circle->State = WheelLook::Mood::Won;
    Circle->Cheer(static_cast<int>(std::ranges::find(kSectorPrizes, awardCoins) - kSectorPrizes.begin()));
  }
  if (SpinCanvas) SpinCanvas->SetActive(false);
  if (CoinsWinCanvas) CoinsWinCanvas->SetActive(true);
}

void FortuneWheelManager::CloseGiftCanvas() {
  // Stops the text from following CurCoins, which the next TurnWheel sets while its wheel is still
  // turning.
  CountUp.CheckCoins = false;
  if (CoinsWinCanvas) CoinsWinCanvas->SetActive(false);
  if (CloseButton) CloseButton->SetActive(true);
  PlaySound("ui/button");
}

void FortuneWheelManager::BonusButton() {
  CountUp.CheckCoins = false;
  CheckBonus = true;
  GameKey = kBonusKind;
  // Takes the amount by value, so the bonus pays for this prize even if CurCoins changes before
  // the grant.
  OlderBonus::Request(GameKey, *this, [coins = CurCoins] { Wallet::Earn(coins); });
  if (CoinsWinCanvas) CoinsWinCanvas->SetActive(false);
  if (CloseButton) CloseButton->SetActive(true);
  PlaySound("ui/button");
}

void FortuneWheelManager::OnStep() {
  // The flag keeps the query to times when a bonus was asked for; GetMoreCoins clears it, so one
  // grant is handled once.
  if (CheckBonus && OlderBonus::Granted(*this, kBonusKind)) GetMoreCoins();
}

// The request's callback earns the coins; what is left here is the sound and the refresh.
void FortuneWheelManager::GetMoreCoins() {
  PlaySound("ui/cash");
  CheckBonus = false;
  if (UpdateCoins) UpdateCoins();
}

FortuneWheelManager& AddOlderWheel(Object& menu, const Place& place, Object& screen) {
  Object& spot = AddRect(menu, "Wheel", place);
  // The manager sits on the spot rather than on the badge, which starts hidden: it has to keep
  // running to find the timer due and show the badge.
  FortuneWheelManager& manager = spot.Add<FortuneWheelManager>();
  Button& badge =
      AddBadgeButton(spot, "SpinBonusButton", {{}, place.size}, {Theme::kPink, "menu/wheel", "menu.wheel", 36});
  badge.Clicked.Subscribe(manager, &FortuneWheelManager::OpenSpinCanvas);
  badge.Self().With<Animator>(Clip("Nudge", 1.4f).Looping().Scale("", Swing(1, 1.07f, 1.4f)));
  badge.Self().SetActive(false);
  manager.SpinBonusButton = badge.Self();

  // The wheel, with the spin button beside it.
  Object& wheelCanvas = AddBackdrop(screen, "SpinCanvas", 0.75f);
  manager.Circle = AddWheel(wheelCanvas, {-380, -30}, 780).Require<WheelLook>();
  AddRibbon(wheelCanvas, "Ribbon", {480, 340}, 780, "rewards.wheel-title", Theme::kPink);
  AddLabel(wheelCanvas, "Hint", {{480, 150}, {700, 170}}, "rewards.wheel-hint", {.size = 48, .wrap = true});
  constexpr Vec2 kSpinAt{480, -110}, kSpinSize{500, 180};
  // The beat is on a parent of the button, so the button's own scale is left alone and the grey
  // look, placed outside it, stays still.
  Object& pulse = AddRect(wheelCanvas, "Pulse", {kSpinAt, kSpinSize});
  pulse.With<Animator>(Clip("Pulse", 1.1f).Looping().Scale("", Swing(1, 1.06f, 1.1f)));
  Button& go = AddButton(pulse, "GoButton", {.size = kSpinSize}, {Theme::kGreen, {}, "rewards.spin", 88});
  go.IsDefault = true;
  go.Clicked.Subscribe(manager, &FortuneWheelManager::TurnWheel);
  manager.GoButton = go.Self();
  // Same place and size as the spin button; OnFrame shows exactly one of the two, by whether the
  // wheel is turning.
  Object& grey = AddImage(wheelCanvas, "DisableGoButton", {kSpinAt, kSpinSize}, "ui/pill", Theme::kNight).Self();
  AddLabel(grey, "Label", {{}, {460, 120}}, "rewards.spin", {.size = 88, .color = Theme::kGrey});
  manager.DisableGoButton = grey;
  Button& close = AddButton(wheelCanvas, "CloseButton", {{-100, -90}, Vec2(116), Anchor::kTopRight},
                            {.color = Theme::kRed, .icon = "ui/icon_close"});
  close.IsBack = true;
  close.Clicked.Subscribe(manager, &FortuneWheelManager::CloseSpinCanvas);
  manager.CloseButton = close.Self();
  AudioSource& whir = wheelCanvas.Add<AudioSource>();
  whir.ClipName = "rewards/wheel-whir";
  // Looped, as the spin decides its length: TurnWheel starts it and ShowPrize stops it.
  whir.Loop = true;
  whir.Volume = 0.5f;
  manager.CircleSource = whir;
  manager.SpinCanvas = wheelCanvas;
  wheelCanvas.SetActive(false);

  // The prize.
  const OlderPrizeScreen prize = AddOlderPrizeScreen(screen, "CoinsWinCanvas", "rewards.wheel-prize", Theme::kPink,
                                                     {manager, &FortuneWheelManager::CloseGiftCanvas},
                                                     {manager, &FortuneWheelManager::BonusButton});
  AddImage(prize.panel, "Coins", {OlderPrizeScreen::kPictureAt, Vec2(300)}, "ui/coins");
  Particles& confetti = AddConfettiBurst(prize.panel, "Confetti", OlderPrizeScreen::kPictureAt + Vec2(0, 60));
  // Only the confetti is set: this screen has no coin fountain, and the prize screen refreshes its
  // own buttons.
  prize.canvas.Add<PrizeCheer>().Confetti = confetti;
  manager.CoinsText = prize.coins;
  manager.CoinsWinCanvas = prize.canvas;
  return manager;
}

}  // namespace tumbrelin
