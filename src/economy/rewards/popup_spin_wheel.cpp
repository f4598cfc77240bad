#include "economy/rewards/popup_spin_wheel.h"

#include "core/save/game_data.h"
#include "core/session/achievement_gate.h"
#include "core/session/menu_manager.h"
#include "core/widgets/frames.h"
#include "economy/rewards/fortune_wheel.h"
#include "economy/rewards/reward_effects.h"
#include "economy/rewards/timed_rewards.h"
#include "engine/anim/animator.h"
#include "engine/base/random.h"
#include "engine/time/time.h"
#include "foundation/ads/mobile_ads_manager.h"

namespace tumbrelin {
namespace {

using namespace FortuneWheel;

constexpr Vec2 kWheelAt{-380, -30};
constexpr float kWheelSize = 780;
constexpr float kLabelRadius = 215;
constexpr float kBulbRadius = 376;
constexpr int kBulbs = 16;
constexpr float kColumnX = 480;
constexpr float kSectorDegrees = 360.f / kSectors;
constexpr float kSwayDegrees = 2.5f, kSwaySeconds = 2.4f;

const Color kBulbLit = Theme::kCream, kBulbDim = Color::Hex(0xb0814a);

}  // namespace

void PopupSpinWheel::Initialize() {
  Object& panel = AddBarePopupFrame(*this, kDesignSize, 0.75f);
  BuildWheel(panel);

  AddRibbon(panel, "Ribbon", {kColumnX, 340}, 780, "rewards.wheel-title", Theme::kPink);
  AddLabel(panel, "Hint", {{kColumnX, 150}, {700, 170}}, "rewards.wheel-hint", {.size = 48, .wrap = true});
  constexpr Vec2 kSpinSize{500, 180};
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

void PopupSpinWheel::BuildWheel(Object& panel) {
  Object& wheel = AddRect(panel, "Wheel", {kWheelAt, Vec2(kWheelSize)});
  AddImage(wheel, "Shadow", {{12, -26}, Vec2(kWheelSize)}, "ui/disc", kInk.WithAlpha(0.3f));
  sway_ = AddRect(wheel, "Sway", {.size = Vec2(kWheelSize)});
  // The rim turns with the sectors, which no one can see; the bulbs on it stand still.
  disc_ = AddImage(*sway_, "Disc", {.size = Vec2(kWheelSize)}, "rewards/wheel").Self();
  for (int sector = 0; sector < kSectors; ++sector) {
    const float angle = (sector + 0.5f) * kSectorDegrees;
    const Vec2 at = Direction(90 + angle) * kLabelRadius;
    // Read from the hub outwards, as on a fairground wheel.
    Text& label = AddText(*disc_, fmt::format("Prize{}", sector), {at, {220, 96}},
                          std::to_string(kSectorPrizes[sector]), {.size = 80});
    label.Self().SetLocalRotation(90 + angle);
    labels_.push_back(label.Self());
  }
  for (int bulb = 0; bulb < kBulbs; ++bulb) {
    const Vec2 at = Direction(90 + bulb * 360.f / kBulbs) * kBulbRadius;
    bulbs_.push_back(AddImage(*sway_, fmt::format("Bulb{}", bulb), {at, Vec2(40)}, "rewards/bulb").Self());
  }
  AddImage(*sway_, "Hub", {.size = Vec2(170)}, "rewards/wheel_hub");
  pointer_ = AddRect(wheel, "Pointer", {{0, kWheelSize / 2 + 30}, {120, 10}});
  AddImage(*pointer_, "Flapper", {{0, -58}, {112, 150}}, "rewards/wheel_pointer");
}

void PopupSpinWheel::OnShowing(const ScreenData& inData) {
  const std::optional<Vec2> from = inData.Get<Vec2>(0);
  if (!from) return Hide(true);
  Object& panel = *Transitions.front().element;
  Transitions.insert(Transitions.begin(), {panel,
                                           {TransitionType::Move, *from, Vec2(0), 0.32f, 0, Ease::OutBack},
                                           {TransitionType::Move, Vec2(0), Vec2(0), 0.16f}});
  Transitions[1].showInfo.from = Vec2(0.15f);
  close_button_->SetActive(true);
  is_started_ = false;
}

void PopupSpinWheel::OnSpin() {
  if (spun_ || !IsOpen()) return;
  spun_ = true;
  MenuManager::PlaySound("button-next");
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
  if (over) current_lerp_rotation_time_ = kSpinSeconds;
  const float angle = AngleAt(start_angle_, final_angle_, current_lerp_rotation_time_);
  disc_->SetLocalRotation(angle);

  // A click each time a peg passes the pointer.
  const int under = static_cast<int>(std::floor(-angle / kSectorDegrees));
  if (under != sector_under_pointer_) {
    sector_under_pointer_ = under;
    pointer_kick_ = 1;
    PlaySound("ui/tick", 0.55f, 0.95f + RandomLook().Float(0, 0.1f));
  }
  if (!over) return;
  is_started_ = false;
  start_angle_ = RestingAngle(final_angle_);
  StopSpin();
}

void PopupSpinWheel::OnLateFrame() {
  idle_time_ += Time::UnscaledDelta();
  constexpr float kKickDegrees = 24, kKickFade = 10;  // per second
  pointer_kick_ = std::max(0.f, pointer_kick_ - kKickFade * Time::UnscaledDelta());
  pointer_->SetLocalRotation(kKickDegrees * pointer_kick_ * pointer_kick_);

  // The idle rocking finishes its swing and rests once the wheel is spun.
  const float sway = kSwayDegrees * std::sin(idle_time_ * 6.2832f / kSwaySeconds);
  const float current = sway_->LocalRotation();
  sway_->SetLocalRotation(spun_ && (std::abs(sway) < 0.2f || current == 0) ? 0 : sway);

  const int beat = static_cast<int>(idle_time_ * (won_sector_ >= 0 ? 8 : is_started_ ? 14 : 2.5f));
  for (int bulb = 0; bulb < kBulbs; ++bulb) {
    const bool lit = won_sector_ >= 0 ? beat % 2 == 0 : is_started_ ? (bulb + beat) % 4 == 0 : (bulb + beat) % 2 == 0;
    bulbs_[bulb]->Require<Image>().Tint = lit ? kBulbLit : kBulbDim;
  }
}

void PopupSpinWheel::StopSpin() {
  circle_audio_->Stop();
  const int prize = PrizeAt(start_angle_);
  won_sector_ = static_cast<int>(std::ranges::find(kSectorPrizes, prize) - kSectorPrizes.begin());
  RewardCoins(prize);
}

void PopupSpinWheel::RewardCoins(int coins) {
  WheelTimer::Restart();
  if (coins == kTopPrize) Achievements::Unlock(kTopPrizeAchievement);
  PayAhead(coins);
  GameData::Save();
  PlaySound("ui/reward");
  confetti_->Emit(80);
  if (won_sector_ < kSectors) Tween::Punch(*labels_[won_sector_], 0.6f, 0.6f).Unscaled();
  Tween::Delayed(*this, WinPause).Unscaled().Then([this, coins] {
    if (PopupManager* popups = PopupManager::Instance())
      popups->Show("menu-coins-reward", {SpinHeaderTerm, coins, true});
    if (MobileAdsManager* ads = MobileAdsManager::Instance()) ads->ShowInterstitialAd();
    Hide(false, {});
  });
}

}  // namespace tumbrelin
