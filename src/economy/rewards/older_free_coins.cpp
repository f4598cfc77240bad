/*
 * Offers free coins for a watched advert in two forms: GetFreeCoins asks through a panel,
 * FreeCoinsScript with a single button. Both show their offer according to a saved timer, and both
 * leave the payment to a function given to OlderBonus::Request, which writes the coins and the
 * timer's new start to the save. OnStep then notices the grant, and GetMoreCoins reads that start
 * back into the component's own Timer. The two builders create the objects and fill the
 * references.
 */
#include "economy/rewards/older_free_coins.h"

#include "core/session/keys.h"
#include "core/session/wallet.h"
#include "economy/rewards/older_bonus.h"
#include "economy/rewards/reward_effects.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/audio/audio.h"

namespace tumbrelin {

void GetFreeCoins::OnCreated() { Timer.Read(Keys::kLastFreeCoins); }

// The button starts out visible, so only a wait still running needs a change here.
void GetFreeCoins::OnStart() {
  Timer.Parse();
  if (FreeCoinsButton && !Timer.IsCheastReddy(DeviceNow())) FreeCoinsButton->SetActive(false);
}

void GetFreeCoins::OnFrame() { Timer.Store(Keys::kLastFreeCoins); }

void GetFreeCoins::OpenPanel() {
  if (FreeCoinsPanel) FreeCoinsPanel->SetActive(true);
  PlaySound("ui/button");
}

void GetFreeCoins::ClosePanel() {
  if (FreeCoinsPanel) FreeCoinsPanel->SetActive(false);
  PlaySound("ui/button-prev");
}

void GetFreeCoins::WatchVideo() {
  // One advert at a time: a second press in the frame of the first asks for nothing.
  if (CheckBonus) return;
  PlaySound("ui/button");
  // Captures nothing, so it can run after this screen has gone. The new start goes to the key
  // through a timer of its own, and Timer learns of it in GetMoreCoins.
  const auto pay = [] {
    TickTimer timer;
    timer.Start(Keys::kLastFreeCoins, DeviceNow());
    Wallet::Earn(kCoins);
  };
  // When no advert will show, the button, the panel and CheckBonus stay as they were, and the
  // player can try again.
  if (!OlderBonus::Request(kBonusKind, *this, pay)) return;
  GameKey = kBonusKind;
  CheckBonus = true;
  if (FreeCoinsButton) FreeCoinsButton->SetActive(false);
  if (FreeCoinsPanel) FreeCoinsPanel->SetActive(false);
}

void GetFreeCoins::OnStep() {
  if (CheckBonus && OlderBonus::Granted(*this, kBonusKind)) GetMoreCoins();
}

void GetFreeCoins::GetMoreCoins() {
  CheckBonus = false;
  PlaySound("ui/cash");
  // Fetches the start that the payment wrote; until now Timer held the old one.
  Timer.Read(Keys::kLastFreeCoins);
  Timer.Parse();
  // The wallet was filled by the grant, so a listener that reads it finds the new total.
  if (UpdateCoins) UpdateCoins();
}

void FreeCoinsScript::OnCreated() { Timer.Read(Keys::kLastCoinsOpen); }

void FreeCoinsScript::OnStart() {
  Timer.Parse();
  if (Timer.IsCheastReddy(DeviceNow())) return;
  if (X2Button) X2Button->SetActive(false);
  if (DisabledButton) DisabledButton->SetActive(true);
}

// Polls until the wait is over and then leaves the timer alone while IsActive stays set.
void FreeCoinsScript::OnFrame() {
  if (IsActive) return;
  Timer.Store(Keys::kLastCoinsOpen);
  if (Timer.IsCheastReddy(DeviceNow())) IsActive = true;
}

// GameKey doubles as the sign of a request under way. IsActive alone wouldn't do: Timer keeps the
// old start until the grant is seen, so OnFrame can set the flag again in the meantime.
void FreeCoinsScript::GiftButton() {
  // The button hides as it is pressed, but two presses can come in one frame.
  if (!IsActive || !GameKey.empty()) return;
  PlaySound("ui/button");
  const auto pay = [] {
    TickTimer timer;
    timer.Start(Keys::kLastCoinsOpen, DeviceNow());
    // The wallet only: these coins are no earnings of the profile's.
    Prefs::Add(Keys::kCoins, kCoins);
  };
  if (!OlderBonus::Request(kBonusKind, *this, pay)) return;
  GameKey = kBonusKind;
  if (X2Button) X2Button->SetActive(false);
  if (DisabledButton) DisabledButton->SetActive(true);
  IsActive = false;
}

// No flag is needed here: Granted answers true only to the screen that asked last, and only once
// for a grant.
void FreeCoinsScript::OnStep() {
  if (OlderBonus::Granted(*this, kBonusKind)) GetMoreCoins();
}

void FreeCoinsScript::GetMoreCoins() {
  // Shown once: a later grant of the same kind is another screen's.
  GameKey.clear();
  PlaySound("ui/cash");
  Timer.Read(Keys::kLastCoinsOpen);
  Timer.Parse();
}

GetFreeCoins& AddOlderFreeCoins(Object& menu, const Place& place, Object& screen) {
  Object& spot = AddRect(menu, "FreeCoins", place);
  GetFreeCoins& free = spot.Add<GetFreeCoins>();
  Button& badge =
      AddBadgeButton(spot, "FreeCoinsButton", {{}, place.size}, {Theme::kGreen, "ui/coins", "menu.free", 36});
  badge.Clicked.Subscribe(free, &GetFreeCoins::OpenPanel);
  // An advert pays them.
  AddImage(badge.Self(), "Advert", {place.size * 0.39f, place.size * 0.41f}, "ui/icon_video");
  badge.Self().With<Animator>(Clip("Nudge", 1.2f).Looping().Scale("", Swing(1, 1.07f, 1.2f)));
  free.FreeCoinsButton = badge.Self();

  Object& canvas = AddBackdrop(screen, "FreeCoinsPanel", 0.75f);
  Object& panel = AddPanel(canvas, "Panel", {{0, 0}, {1000, 800}}, Theme::kPurple);
  AddRibbon(panel, "Title", {0, 360}, 720, "rewards.free-title", Theme::kGreen);
  AddRays(panel, {0, 150}, 560, Theme::kGold.WithAlpha(0.45f));
  AddImage(panel, "Coins", {{0, 150}, Vec2(300)}, "ui/coins").Self().With<PopIn>(0.12f);
  AddImage(panel, "Video", {{150, 70}, Vec2(120)}, "ui/icon_video").Self().With<PopIn>(0.25f);
  AddPrizeAmount(panel, {0, -55}, 120).Set("+" + std::to_string(GetFreeCoins::kCoins));
  AddLabel(panel, "Hint", {{0, -165}, {860, 100}}, "rewards.free-hint", {.size = 42, .wrap = true});
  Button& watch =
      AddButton(panel, "WatchVideo", {{0, -300}, {520, 140}}, {Theme::kGreen, "ui/icon_play", "rewards.watch", 60});
  watch.IsDefault = true;
  watch.Clicked.Subscribe(free, &GetFreeCoins::WatchVideo);
  Button& close = AddButton(panel, "ClosePanel", {{-20, -20}, Vec2(110), Anchor::kTopRight},
                            {.color = Theme::kRed, .icon = "ui/icon_close"});
  close.IsBack = true;
  close.Clicked.Subscribe(free, &GetFreeCoins::ClosePanel);
  // Sits on the canvas so that an opening by OpenPanel sets it off; the tween acts on the panel
  // and leaves the backdrop still.
  struct Swell : Component {
    void OnEnabled() override { Tween::Punch(Self().At("Panel"), 0.3f, 0.25f); }
  };
  canvas.Add<Swell>();
  free.FreeCoinsPanel = canvas;
  canvas.SetActive(false);
  return free;
}

FreeCoinsScript& AddOlderFreeCoinsButton(Object& parent, const Place& place) {
  Object& spot = AddRect(parent, "FreeCoinsX2", place);
  FreeCoinsScript& script = spot.Add<FreeCoinsScript>();
  Button& button = AddButton(spot, "X2Button", {{}, place.size}, {Theme::kGold, "ui/coins", "menu.free", 40});
  button.Clicked.Subscribe(script, &FreeCoinsScript::GiftButton);
  Tween::Rotate(button.Self(), 5, 0.4f).Eased(Ease::InOutSine).Loop(-1, true);
  script.X2Button = button.Self();
  Object& grey = AddImage(spot, "DisabledButton", {{}, place.size}, "ui/pill", Theme::kNight).Self();
  AddImage(grey, "Coins", {{0, 16}, place.size * 0.55f}, "ui/coins", Theme::kGrey).Self().SetOpacity(0.7f);
  AddLabel(grey, "Label", {{0, 20}, {place.size.x - 20, 50}, Anchor::kBottom}, "menu.free",
           {.size = 36, .color = Theme::kGrey});
  script.DisabledButton = grey;
  // Built in the ready state, with the grey copy hidden in the button's own place; OnStart swaps
  // the two if the wait still runs.
  grey.SetActive(false);
  return script;
}

}  // namespace tumbrelin
