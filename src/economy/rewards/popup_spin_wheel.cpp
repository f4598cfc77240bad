/*
 * Builds the wheel screen and runs its one spin. The button's handler draws a sector at random and
 * fixes the final angle, the frame callback turns the disc towards it, and the stop reads the
 * prize back from the resting angle and pays it. The result is therefore settled before the disc
 * moves, and the animation just plays it out. `is_started_` switches the frame work on and off,
 * while `spun_` keeps a second press from starting another spin. The coins are paid at the stop,
 * before the prize popup opens.
 */
#include "economy/rewards/popup_spin_wheel.h"

#include "core/save/game_data.h"
#include "core/save/payment.h"
#include "core/session/achievement_gate.h"
#include "core/session/menu_manager.h"
#include "core/widgets/frames.h"
#include "economy/rewards/fortune_wheel.h"
#include "economy/rewards/reward_effects.h"
#include "economy/rewards/timed_rewards.h"
#include "economy/rewards/wheel_look.h"
#include "engine/anim/animator.h"
#include "engine/base/random.h"
#include "engine/time/time.h"
#include "foundation/ads/mobile_ads_manager.h"

namespace tumbrelin {
namespace {

using namespace FortuneWheel;

constexpr Vec2 kWheelAt{-380, -30};
constexpr float kWheelSize = 780;
constexpr float kColumnX = 480;

}  // namespace

void PopupSpinWheel::Initialize() {
  Object& panel = AddBarePopupFrame(*this, kDesignSize, 0.75f);
  wheel_ = AddWheel(panel, kWheelAt, kWheelSize).Require<WheelLook>();

  AddRibbon(panel, "Ribbon", {kColumnX, 340}, 780, "rewards.wheel-title", Theme::kPink);
  AddLabel(panel, "Hint", {{kColumnX, 150}, {700, 170}}, "rewards.wheel-hint", {.size = 48, .wrap = true});
  constexpr Vec2 kSpinSize{500, 180};
  // The looping pulse sits on a rect around the button, because the button's own scale is driven
  // by `PopIn` and later by the shrinking tween in `OnSpin`.
  Object& pulse = AddRect(panel, "Pulse", {{kColumnX, -110}, kSpinSize});
  pulse.With<Animator>(Clip("Pulse", 1.1f).Looping().Scale("", Swing(1, 1.06f, 1.1f)));
  Button& spin = AddButton(pulse, "OnSpin", {.size = kSpinSize}, {Theme::kGreen, {}, "rewards.spin", 88});
  spin.IsDefault = true;
  spin.Clicked.Subscribe(*this, &PopupSpinWheel::OnSpin);
  spin.Self().With<PopIn>(0.2f);
  spin_button_ = spin.Self();

  Button& close = AddButton(panel, "CloseButton", {{-100, -90}, Vec2(116), Anchor::kTopRight},
                            {.color = Theme::kRed, .icon = "ui/icon_close"});
  close.IsBack = true;
  close.Clicked.Subscribe(*this, [this] { Hide(true); });
  close_button_ = close.Self();

  circle_audio_ = Self().Add<AudioSource>();
  circle_audio_->ClipName = "rewards/wheel-whir";
  circle_audio_->Loop = true;
  circle_audio_->Volume = 0.5f;
  confetti_ = AddConfettiBurst(panel, "Confetti", kWheelAt + Vec2(0, 300));
}

void PopupSpinWheel::OnShowing(const ScreenData& inData) {
  const std::optional<Vec2> from = inData.Get<Vec2>(0);
  // Without the position of the button that opened it, the popup has nothing to grow out of and
  // closes at once.
  if (!from) return Hide(true);
  // Taken before the insert, which shifts the vector's elements; the panel itself lives outside
  // the vector, so the reference stays good.
  Object& panel = *Transitions.front().element;
  Transitions.insert(Transitions.begin(), {panel,
                                           {TransitionType::Move, *from, Vec2(0), 0.32f, 0, Ease::OutBack},
                                           {TransitionType::Move, Vec2(0), Vec2(0), 0.16f}});
  // The insert has pushed the former first transition to index 1, and it now starts from 0.15.
  Transitions[1].showInfo.from = Vec2(0.15f);
  close_button_->SetActive(true);
  is_started_ = false;
}

void PopupSpinWheel::OnSpin() {
  if (spun_ || !IsOpen()) return;
  spun_ = true;
  wheel_->Spun = true;
  wheel_->State = WheelLook::Mood::Turning;
  MenuManager::PlaySound("button-next");
  // From here the spin can't be cancelled with the close button; the popup hides itself after the
  // prize.
  close_button_->SetActive(false);
  Tween::Scale(*spin_button_, 0, 0.2f).Eased(Ease::InBack).Unscaled();
  spin_button_->Require<Button>().Interactable = false;
  current_lerp_rotation_time_ = 0;
  final_angle_ = FinalAngle(Random().Int(0, kSectors - 1));
  circle_audio_->Play();
  is_started_ = true;
}

void PopupSpinWheel::OnFrame() {
  if (!is_started_) return;
  current_lerp_rotation_time_ += Time::Delta();
  const bool over = current_lerp_rotation_time_ > kSpinSeconds;
  // Cutting the time back to the full duration makes the last turn use the exact end of the spin,
  // however long the final frame was.
  if (over) current_lerp_rotation_time_ = kSpinSeconds;
  wheel_->Turn(AngleAt(start_angle_, final_angle_, current_lerp_rotation_time_));
  if (!over) return;
  is_started_ = false;
  // Must be set before `StopSpin`, which reads the prize from it.
  start_angle_ = RestingAngle(final_angle_);
  StopSpin();
}

void PopupSpinWheel::StopSpin() {
  circle_audio_->Stop();
  const int prize = PrizeAt(start_angle_);
  const int sector = static_cast<int>(std::ranges::find(kSectorPrizes, prize) - kSectorPrizes.begin());
  wheel_->State = WheelLook::Mood::Won;
  wheel_->Cheer(sector);
  RewardCoins(prize);
}

void PopupSpinWheel::RewardCoins(int coins) {
  // Lives to the end of the function, so that the timer's restart and the coins go into the save
  // together.
  const Payment payment;
  WheelTimer::Restart();
  if (coins == kTopPrize) Achievements::Unlock(kTopPrizeAchievement);
  PayAhead(coins);
  PlaySound("ui/reward");
  confetti_->Emit(80);
  // The coins are in the wallet before this wait starts, so it delays nothing but the showing. It
  // is unscaled and runs on while game time stands still.
  Tween::Delayed(*this, WinPause).Unscaled().Then([this, coins] {
    if (PopupManager* popups = PopupManager::Instance())
      popups->Show("menu-coins-reward", {SpinHeaderTerm, coins, true});
    if (MobileAdsManager* ads = MobileAdsManager::Instance()) ads->ShowInterstitialAd();
    Hide(false, {});
  });
}

}  // namespace tumbrelin
