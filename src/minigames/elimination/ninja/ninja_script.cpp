#include "minigames/elimination/ninja/ninja_script.h"

#include "core/minigame/game_camera.h"
#include "core/minigame/seat_painters.h"
#include "core/session/palette.h"
#include "economy/customization/worn_effect.h"
#include "minigames/elimination/ninja/ninja_game_controller.h"
#include "minigames/elimination/ninja/ninja_items.h"
#include "minigames/elimination/ninja/ninja_layers.h"
#include "minigames/elimination/ninja/ninja_rig.h"
#include "minigames/kit/effects.h"

namespace tumbrelin {
namespace {

constexpr float kFlashSeconds = 0.3f;
constexpr float kFlashWhiteness = 0.7f;
/// A bot rises this far over what it goes for, and then drops onto it, so that its limbs and sword swing into it.
constexpr float kBotLift = 1.6f;  // units
/// The parts of a bout spent rising and, up to the second, dropping; it drifts for the rest.
constexpr float kBotRise = 0.55f, kBotStrike = 0.8f;
constexpr float kBotSight = 7;  // units
constexpr int kShurikens = 8;
constexpr float kThrowRadius = 0.45f;  // units from the torso

constexpr float kOutOpacity = 0.45f;  // of a health line whose ninja is out
constexpr Color kHealthGreen = Color::Hex(0x5ee05a);

}  // namespace

std::optional<Seat> NinjaOwnerOf(const Object& object) {
  if (const ShurikanScript* shuriken = object.Get<ShurikanScript>()) return shuriken->Owner;
  if (const NinjaScript* ninja = object.GetInParents<NinjaScript>()) return ninja->Owner;
  return std::nullopt;
}

void NinjaScript::OnCreated() {
  color_ = ColorOf(Owner);
  Facing = Self().Position().x > 0 ? -1 : 1;
  BuildRagdoll(*this);
  if (!IsAIPlayer) return;
  CheckTarget = Self().Add<GameObjectSens>();
  CheckTarget->CheckLayers = NinjaLayers::OthersOf(Owner) | MaskOf(NinjaLayers::kItems);
  CheckTarget->checkRadius = kBotSight;
  CheckTarget->IgnoreOwnBody = true;
}

void NinjaScript::OnStart() {
  if (!IsAIPlayer) return;
  NeedTime = Random().Float(0.5f, 1.5f);
  NewWander();
}

void NinjaScript::ActiveGravity() {
  for (const Ref<Body>& body : rbArray) {
    if (body) body->SetGravityScale(1);
  }
}

void NinjaScript::OnStep() {
  if (!IsMove || dead_) return;
  if (IsAIPlayer) return Think();
  Steer(StickTilt() * MoveSpeed);
}

void NinjaScript::Steer(Vec2 force) { rb->AddForce(force); }

void NinjaScript::Think() {
  // What it saw last stays its target until that is gone, even out of sight. A shuriken in flight is no target.
  const Ref<Object>& seen = CheckTarget->Puck;
  if (seen && seen->IsActive() && !seen->Get<ShurikanScript>()) Puck = seen;
  ChangeDirection += Time::Delta();
  if (ChangeDirection >= NeedTime) {
    NeedTime = Random().Float(1, 2);
    NewWander();
    ChangeDirection = 0;
  }
  // A bout: it rises over its target, drops onto it, and drifts off for a moment before the next.
  const float bout = ChangeDirection / NeedTime;
  if (!Puck || !Puck->IsActive() || bout > kBotStrike) return Steer(RandomVector * MoveSpeed);
  targetPosition = Puck->Position();
  const Vec2 aim = targetPosition + Vec2(0, bout < kBotRise ? kBotLift : -kBotLift / 2);
  Steer(Normalized(aim - rb->Self().Position()) * MoveSpeed);
}

void NinjaScript::NewWander() {
  // Scaled to the stick's range, so that a wandering bot pushes no harder than a human can.
  RandomVector = ClampLength(Vec2(Random().Float(min, max), Random().Float(min, max)) / max, 1);
}

void NinjaScript::AddDamage(float value) {
  if (dead_ || !RoundController::Current().IsStart()) return;
  for (const Ref<Drawable>& skin : WhiteLayer) PaintDrawable(*skin, Mix(color_, kWhite, kFlashWhiteness));
  Face->SetPicture("figure/face_shock");
  flash_ = CallAfter(kFlashSeconds, &NinjaScript::LayerOff);
  Effects::RisingText(Head->Position() + Vec2(0, 0.5f), fmt::format("-{}", static_cast<int>(value)), color_, 0.8f);
  Health -= value;
  SetHealthBar();
  if (HealthLine) Tween::Punch(*HealthLine, 0.12f, 0.25f);
  if (Health <= 0) Explode();
}

void NinjaScript::LayerOff() {
  for (const Ref<Drawable>& skin : WhiteLayer) {
    if (skin) PaintDrawable(*skin, color_);
  }
  if (Face) Face->SetPicture("figure/face_fierce");
}

void NinjaScript::AddHealth(float value) {
  if (dead_ || RoundController::Current().IsGameOver()) return;
  Health += value;
  SetHealthBar();
  HealthSound();
  Effects::Sparkle(Head->Position(), kHealthGreen);
  Effects::RisingText(Head->Position() + Vec2(0, 0.5f), fmt::format("+{}", static_cast<int>(value)), kHealthGreen);
}

void NinjaScript::SetHealthBar() {
  if (HealthBar) HealthBar->Require<Image>().Fill = std::clamp(Health / kFullHealth, 0.f, 1.f);
}

void NinjaScript::SetShurikan() {
  if (dead_ || RoundController::Current().IsGameOver()) return;
  const Vec2 centre = Self().Position();
  const float first = Random().Float(0, 360.f / kShurikens);
  for (int i = 0; i < kShurikens; ++i) {
    const float degrees = first + 360.f * i / kShurikens;
    Scene::Current().Spawn([this](Object& star) { BuildShuriken(star, Owner); },
                           centre + Direction(degrees) * kThrowRadius, degrees);
  }
  PlaySound("ninja/throw");
}

void NinjaScript::Explode() {
  dead_ = true;
  const Vec2 torso = Self().Position();
  Effects::Explosion(torso, 1.3f);
  Effects::Shards(torso, {color_, kInk, kWhite});
  PlaySound("fx/explosion");
  PlaySound("round/out", 0.6f);
  ShakeCamera(0.3f);
  if (HealthLine) HealthLine->SetOpacity(kOutOpacity);
  if (PlayerParticlesEffect* effect = Self().GetInChildren<PlayerParticlesEffect>()) effect->DeactivateParticle();
  RoundController::Current<NinjaGameController>().AddName(Owner);
  Self().Destroy();
}

void NinjaScript::OnRoundOver(bool won) {
  flash_.Cancel();
  LayerOff();
  Face->SetPicture(won ? "figure/face_joy" : "figure/face_sad");
  constexpr float kHop = 9;  // units a second, for the winner
  if (won) rb->AddImpulse({0, kHop * rb->Settings().mass});
}

void NinjaScript::PunchSound() { PlaySound(RandomLook().Pick({"ninja/punch1", "ninja/punch2"})); }
void NinjaScript::Woosh() { PlaySound(RandomLook().Pick({"ninja/woosh1", "ninja/woosh2"}), 0.7f); }
void NinjaScript::HealthSound() { PlaySound("ninja/heal"); }
void NinjaScript::HazardhSound() { PlaySound("ninja/shuriken-hit"); }
void NinjaScript::SwordSound() { PlaySound(RandomLook().Pick(Gear.swordSounds), 0.8f); }

}  // namespace tumbrelin
