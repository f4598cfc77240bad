#include "minigames/aiming/fishing/fishing_player.h"

#include "core/figure/figure_clips.h"
#include "core/minigame/player_switcher.h"
#include "minigames/kit/effects.h"

namespace tumbrelin {
namespace {

// The rod's heading is its +x axis; the aim angles count from straight up.
constexpr float kUpToHeading = 90;

}  // namespace

void FishingPlayer::OnEnabled() { MyHook->SetActive(true); }

void FishingPlayer::OnFrame() {
  if (IsAIPlayer && IsMove) Sensors();
  if (!IsJelly) {
    Fly();
    Reel();
  }
  if (!IsAIPlayer && IsMove) AimByStick(StickTilt());
  // The hook hangs at the tip while the rod turns.
  if (!isShoot && MyHook->Position() != TipPosition()) MyHook->SetPosition(TipPosition());
  ShowLine();
  ShowAim();
}

// A stick held exactly along one axis still aims: only both at 0 is a release.
void FishingPlayer::AimByStick(Vec2 tilt) {
  if (tilt.x != 0 || tilt.y != 0) {
    if (isShoot) return;
    if (!IsReady) {
      Anim->Restart("HookPreShoot");
      PlaySound("fishing/pre_shoot", 0.5f, RandomLook().Float(0.95f, 1.05f));
      IsReady = true;
    }
    RotationAngle = Degrees(std::atan2(tilt.x, -tilt.y));
    RotationAngle =
        InRightRange() ? std::clamp(RotationAngle, -kAimFar, -kAimNear) : std::clamp(RotationAngle, kAimNear, kAimFar);
    Self().SetRotation(LerpAngle(Self().Rotation(), RotationAngle + kUpToHeading, kTurnRate * Time::Delta()));
    if (Speed < kFullCharge) Speed += kCharge;
    return;
  }
  if (!isShoot && IsReady) Cast();
}

bool FishingPlayer::InRightRange() const { return (PlayerSide == 0) != PlayerSwitcher::UseSwitch(); }

void FishingPlayer::Sensors() {
  if (Pole_Front || Pole_back) return;
  Puck = CheckTarget->Puck;
  if (!Puck || isShoot) return;
  TurnTowards(Puck->Position() - Self().Position(), kBotTurnRate);
  const auto hit = Physics::Raycast(Self().Position(), Heading(), Physics::kFar, {.layers = RayLayers});
  if (!hit) return;
  const float d = hit->distance;
  if (d > kBotSharpest && d <= kBotFarthest) {
    if (!IsReady) {
      Anim->Restart("HookPreShoot");
      PlaySound("fishing/pre_shoot", 0.4f, RandomLook().Float(0.95f, 1.05f));
      IsReady = true;
    }
    if (Speed < kFullCharge) Speed += kCharge;
  } else if (d <= kBotSharpest && IsReady) {
    Cast();
  }
}

void FishingPlayer::Cast() {
  Anim->Restart("HookShooting");
  IsReady = false;
  isShoot = true;
  PlaySound(Random().Chance(0.5f) ? "fishing/cast1" : "fishing/cast2", 0.7f);
  Pole_Front = true;
  ShootTimer = TimerCount;
  StartPosition = MyHook->Position();
  cast_way_ = Heading();
  Fisher->Anim().Restart("Cast");
}

// The last frame of the flight takes only what is left of it, so that the hook lands exactly where the aim showed.
void FishingPlayer::Fly() {
  if (!Pole_Front || ShootTimer <= 0) return;
  const float dt = std::min(Time::Delta(), ShootTimer);
  ShootTimer -= Time::Delta();
  MyHook->Move(cast_way_ * Speed * dt);
  const bool rising = !IsChangeScale && ShootTimer > TimerCount / 3;
  const Vec2 scale = MyHook->Scale();
  MyHook->SetScale(rising ? Lerp(scale, NewScale, std::min(1.f, kGrowFactor * Time::Delta()))
                          : Lerp(scale, StartScale, std::min(1.f, kShrinkFactor * Time::Delta())));
  if (ShootTimer > 0) return;
  MyHook->SetScale(StartScale);
  ps->Emitting = true;
  Pole_Front = false;
  WaterSplash->SetPosition(MyHook->Position()).SetActive(true);
  Effects::Splash(MyHook->Position(), Color::Hex(0xc4ecff));
  PlaySound("fishing/splash", 0.7f, RandomLook().Float(0.92f, 1.08f));
  BigHook->SetActive(false);
  MyHook->SetOrder(kOrderInWater);
  HookSprite->Tint = WaterColor;
  move_back_ = StartRoutine(MoveBack());
}

Routine FishingPlayer::MoveBack() {
  co_await Wait(kSplashPause);
  PoleSource->ClipName = RandomLook().Pick(PoleSound);
  PoleSource->Play();
  HookCollider->SetEnabled(true);
  Pole_back = true;
  ShootTimer = kReelSlowdown * TimerCount;
  co_await Wait(kSplashShown);
  WaterSplash->SetActive(false);
}

void FishingPlayer::Reel() {
  if (!Pole_back || ShootTimer <= 0) return;
  const float dt = std::min(Time::Delta(), ShootTimer);
  ShootTimer -= Time::Delta();
  MyHook->Move(-cast_way_ * (Speed / kReelSlowdown) * dt);
  if (ShootTimer <= 0) ResetPose();
}

// Also in mid-flight, when the hook meets another boat: the flight ends with it, or a bot would wait for it for ever;
// and a splash that has just begun brings no reel-in after it.
void FishingPlayer::ResetPose() {
  move_back_.Cancel();
  ps->Emitting = false;
  MyHook->SetPosition(StartPosition).SetScale(StartScale);
  PoleSource->Stop();
  HookCollider->SetEnabled(false);
  isShoot = false;
  Speed = 0;
  Pole_Front = false;
  Pole_back = false;
  MyHook->SetOrder(kOrderFlying);
  HookSprite->Tint = StartColor;
  BigHook->SetActive(true);
  WaterSplash->SetActive(false);
  PlaySound("fishing/reload", 0.5f);
  ShootTimer = 0;
}

void FishingPlayer::SetJelly() {
  IsJelly = true;
  HookCollider->SetEnabled(false);
  PoleSource->Stop();
  StartRoutine(ResetJelly());
  PlaySound("fishing/sting", 0.8f);
  ElectroEffect->SetActive(true);
  Fisher->Anim().Restart("Stung");
  Effects::Hit(MyHook->Position(), 0.7f);
  Effects::Ring(Self().Position(), 1.4f, Color::Hex(0xffe14a));
}

Routine FishingPlayer::ResetJelly() {
  co_await Wait(kStingFreeze);
  IsJelly = false;
  ElectroEffect->SetActive(false);
  if (Pole_back && ShootTimer > 0) PoleSource->Play();
  co_await Wait(kStingNumb);
  if (Pole_back && ShootTimer > 0) HookCollider->SetEnabled(true);
}

void FishingPlayer::ShowLine() {
  const Vec2 from = LineTransforms[0]->Position(), to = LineTransforms[1]->Position();
  if (from == line_from_ && to == line_to_) return;
  line_from_ = from;
  line_to_ = to;
  const Vec2 span = to - from;
  HandLine->SetPlacement((from + to) / 2.f, span == Vec2(0) ? 0 : AngleOf(span));
  HandLine->SetScale({std::max(Length(span), 0.01f), 1});
}

// A charging rod shows a dotted line to where the hook will land, and a ring there; a human's idle rod shows a short
// line the way it points.
void FishingPlayer::ShowAim() {
  const bool charging = IsReady && !isShoot && IsMove;
  const bool idle = !IsAIPlayer && !isShoot && !IsReady && IsMove;
  AimLine->SetActive(charging || idle);
  AimMark->SetActive(charging);
  if (!charging && !idle) return;
  const float length = charging ? Speed * TimerCount : 3 * kDotSpacing;
  const std::vector<Object*>& dots = AimLine->Children();
  for (std::size_t i = 0; i < dots.size(); ++i) {
    const float along = kDotSpacing * static_cast<float>(i + 1);
    dots[i]->SetActive(along < length);
  }
  if (charging) AimMark->SetPosition(LandingPoint());
}

void FishingPlayer::Landed() {
  Tween::Punch(*Hull, 0.15f, 0.35f);
  Fisher->Anim().Restart("Catch");
}

void FishingPlayer::OnRoundOver(bool won) { Fisher->Anim().Play(won ? FigureClips::kCheer : FigureClips::kSulk); }

}  // namespace tumbrelin
