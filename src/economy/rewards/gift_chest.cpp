/*
 * Runs a daily chest on a menu: a timer kept in the saved keys decides whether the chest or a
 * greyed countdown shows, and a press pays random coins and opens a result screen. OnFrame turns
 * IsActive on when the wait is over; GiftButton turns it off and restarts the wait. The bonus
 * button asks OlderBonus for an advert that pays the same coins again, and OnStep waits for the
 * grant. The builders at the end create the objects and fill the component's references.
 */
#include "economy/rewards/gift_chest.h"

#include "core/save/payment.h"
#include "core/session/keys.h"
#include "core/widgets/widgets.h"
#include "economy/rewards/older_bonus.h"
#include "economy/rewards/reward_effects.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"
#include "engine/render/particles.h"
#include "foundation/time/local_time.h"

namespace tumbrelin {

void TimeController::OnCreated() { Timer.Read(Keys::kLastCheastopen); }

void TimeController::OnStart() {
  if (CoinsText) CoinsText->Set("0");
  Timer.Parse();
  if (Gift && !Timer.IsCheastReddy(DeviceNow())) Gift->SetActive(false);
}

// The count-up is followed before the early return, so it keeps running whatever state the chest
// is in. Once IsActive is set, the timer is left alone until GiftButton clears the flag.
void TimeController::OnFrame() {
  CountUp.Follow(RandomCoins, CoinsText.Get(), "+");
  if (IsActive) return;
  const LocalTime now = DeviceNow();
  Timer.Store(Keys::kLastCheastopen);
  if (Timer.IsCheastReddy(now)) {
    if (Gift) Gift->SetActive(true);
    IsActive = true;
  }
  if (!GiftTimer) return;
  GiftTimer->Set(Timer.CountdownText(now));
  // This must use the flag as just updated: the frame that ends the wait is the last to get this
  // far, so it is the one that hides the countdown.
  if (Waiting) Waiting->SetActive(!IsActive);
}

void TimeController::GiftButton() {
  // Ties the coins and the timer's new start together, so that a kill can't leave the coins paid
  // with the chest still ready.
  const Payment payment;
  // The chest hides as it opens, but two presses can come in one frame.
  if (!IsActive) return;
  CallAfter(CoinCountUp::kDelay, &TimeController::PlayCount);
  // Both bounds count here, hence the minus one: 500 to 749. The amount is drawn before it is paid
  // and stays in RandomCoins for the count-up and for BonusButton.
  RandomCoins = Random().Int(kLeastCoins, kCoinsAbove - 1);
  PlaySound("ui/button");
  if (GiftCanvas) GiftCanvas->SetActive(true);
  if (Gift) Gift->SetActive(false);
  Timer.Start(Keys::kLastCheastopen, DeviceNow());
  // The wallet only: the chest's coins are no earnings of the profile's.
  Prefs::Add(Keys::kCoins, RandomCoins);
  IsActive = false;
}

void TimeController::CloseGiftCanvas() {
  if (GiftCanvas) GiftCanvas->SetActive(false);
  PlaySound("ui/button");
}

// The payment copies the amount, because the grant can come after this screen has gone or after
// RandomCoins has changed.
void TimeController::BonusButton() {
  GameKey = kBonusKind;
  // The wallet only: the chest's coins are no earnings of the profile's.
  OlderBonus::Request(GameKey, *this, [coins = RandomCoins] { Prefs::Add(Keys::kCoins, coins); });
  if (GiftCanvas) GiftCanvas->SetActive(false);
  PlaySound("ui/button");
}

void TimeController::OnStep() {
  if (OlderBonus::Granted(*this, kBonusKind)) GetMoreCoins();
}

// Only the sound is left to do, since the grant has paid the coins already.
void TimeController::GetMoreCoins() { PlaySound("ui/cash"); }

namespace {

/// Coins that burst upwards in a fan from the open chest and fall away.
Particles& AddCoinShower(Object& parent, Vec2 at) {
  return AddStage(parent, "CoinShower", at)
      .Add<Particles>(ParticleStyle{.picture = "ui/coin",
                                    .life = {1.2f, 1.8f},
                                    .speed = {7, 12},
                                    .direction = 90,
                                    .spread = 35,
                                    .size = {0.5f, 0.8f},
                                    .rotation = {0, 360},
                                    .spin = {-300, 300},
                                    .gravity = {0, -18},
                                    .fadeOut = 0.25f});
}

void AddResultScreen(TimeController& chest, Object& screen) {
  const OlderPrizeScreen prize =
      AddOlderPrizeScreen(screen, "GiftCanvas", "rewards.chest-title", Theme::kRed,
                          {chest, &TimeController::CloseGiftCanvas}, {chest, &TimeController::BonusButton});
  AddImage(prize.panel, "Chest", {OlderPrizeScreen::kPictureAt, Vec2(330)}, "menu/chest")
      .Self()
      .With<Animator>(Clip("Gleam", 1.6f).Looping().Scale("", Swing(1, 1.05f, 1.6f)));
  Particles& shower = AddCoinShower(prize.panel, OlderPrizeScreen::kPictureAt + Vec2(0, 60));
  chest.CoinsText = prize.coins;
  // Each opening: two whooshes as the lid flies, and the coins.
  prize.canvas.Add<OpenGiftSound>();
  // Being on the canvas, it is set off when GiftButton shows it. The coins wait for kWait, and the
  // reference is checked then because the shower may have gone in the meantime.
  struct Burst : Component {
    Ref<Particles> shower;
    void OnEnabled() override {
      CallAfter(GiftCoinsSpawner::kWait, [this] {
        if (shower) shower->Emit(GiftCoinsSpawner::kCoins);
      });
      Tween::Punch(Self().At("Panel"), 0.3f, 0.25f);
    }
  };
  prize.canvas.Add<Burst>().shower = shower;
  chest.GiftCanvas = prize.canvas;
}

}  // namespace

TimeController& AddGiftChest(Object& menu, const Place& place, Object& screen) {
  Object& spot = AddRect(menu, "GiftChest", place);
  TimeController& chest = spot.Add<TimeController>();
  Button& gift = AddBadgeButton(spot, "Gift", {{}, place.size}, {Theme::kViolet, "menu/chest", "rewards.chest", 36});
  gift.Clicked.Subscribe(chest, &TimeController::GiftButton);
  Tween::Rotate(gift.Self(), 6, 0.35f).Eased(Ease::InOutSine).Loop(-1, true);
  chest.Gift = gift.Self();
  // While it waits: the chest greyed, and the time left on a pill over its foot.
  Object& waiting = AddRect(spot, "Waiting", {{}, place.size});
  AddImage(waiting, "Chest", {{0, 20}, place.size * 0.7f}, "menu/chest", Theme::kGrey).Self().SetOpacity(0.7f);
  Object& pill =
      AddImage(waiting, "Pill", {{0, -place.size.y * 0.38f}, {place.size.x * 1.25f, 64}}, "ui/pill", Theme::kNight)
          .Self();
  chest.Waiting = waiting;
  chest.GiftTimer =
      AddText(pill, "GiftTimer", {{0, 0}, {place.size.x * 1.2f, 52}}, "", {.size = 34, .color = Theme::kCream});
  AddResultScreen(chest, screen);
  return chest;
}

}  // namespace tumbrelin
