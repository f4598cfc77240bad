#include "minigames/elimination/ninja/ninja_script.h"

#include <numbers>

#include "core/minigame/game_camera.h"
#include "core/minigame/seat_painters.h"
#include "core/session/palette.h"
#include "economy/customization/worn_effect.h"
#include "minigames/elimination/ninja/ninja_game_controller.h"
#include "minigames/elimination/ninja/ninja_items.h"
#include "minigames/elimination/ninja/ninja_layers.h"
#include "minigames/elimination/ninja/ninja_rig.h"
#include "minigames/elimination/ninja/ninja_tags.h"
#include "minigames/kit/effects.h"

namespace tumbrelin {
namespace {

constexpr float kFlashSeconds = 0.3f;
constexpr float kFlashWhiteness = 0.7f;
/// How far a bot keeps its head over its foe's, and how far and how quickly it sweeps to either side of it. A short
/// sweep keeps its legs and blade on the foe's head rather than swinging past it.
constexpr float kBotHover = 1.5f, kBotSweep = 0.8f;  // units
constexpr float kBotSweepTime = 0.9f;                // seconds, to and fro
// When a bot chooses whom to go for, it weighs each foe by its distance in units, and adds or takes off:
/// for each other bot already at that foe,
constexpr float kBotCrowding = 4;
/// for a foe at grips with somebody else, whose head is this close to another's,
constexpr float kBotBusy = 6;
constexpr float kBotGrips = 2.5f;  // units
/// and, taken off, for a person: the bots are the house.
constexpr float kBotHouse = 7;
/// Below this health a bot goes for a health pack while one is out.
constexpr float kBotHurt = 40;
/// The part of a bout spent at a foe; it drifts for the rest.
constexpr float kBotStrike = 0.8f;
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
  items_ = Scene::Current().FindComponent<NinjaAmmoSpawner>();
  for (Seat seat : kSeats)
    ninjas_[seat] = dynamic_cast<const NinjaScript*>(RoundController::Current().Player[seat].Get());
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
  if (seen != seen_) {
    seen_ = seen;
    seenShuriken_ = seen && seen->Get<ShurikanScript>();
  }
  if (seen && seen->IsActive() && !seenShuriken_) Puck = seen;
  if (PuckNinja()) Puck = ChooseFoe();
  if (Health < kBotHurt) {
    if (const Ref<Object> pack = NearestHealthPack()) Puck = pack;
  }
  ChangeDirection += Time::Delta();
  if (ChangeDirection >= NeedTime) {
    NeedTime = Random().Float(1, 2);
    NewWander();
    ChangeDirection = 0;
  }
  // A bout: it hangs over its target and sweeps to and fro, so that its limbs and blade swing into the foe's head
  // while its own head stays out of reach; then it drifts off for a moment before the next.
  const float bout = ChangeDirection / NeedTime;
  if (!Puck || !Puck->IsActive() || bout > kBotStrike) return Steer(RandomVector * MoveSpeed);
  sweep_ += Time::Delta();
  targetPosition = Puck->Position();
  Vec2 aim = targetPosition;
  if (const NinjaScript* foe = PuckNinja(); foe && foe->Head) {
    aim = foe->Head->Position() +
          Vec2(kBotSweep * std::sin(2 * std::numbers::pi_v<float> * sweep_ / kBotSweepTime), kBotHover);
  }
  Steer(Normalized(aim - rb->Self().Position()) * MoveSpeed);
}

Ref<Object> NinjaScript::ChooseFoe() const {
  // The nearest foe, but one that another bot is already at, or that is already at grips with somebody, counts as
  // further off: bots spread out rather than pile onto one, and go for whoever keeps out of the fight. Left to wear
  // each other down, they would hand the round to anybody who hangs back or only flails, so a person counts as
  // nearer: the bots go for the people in the game before each other.
  const Vec2 here = Head->Position();
  PerSeat<const NinjaScript*> ninjas{}, hunted{};
  for (Seat seat : kSeats) {
    const NinjaScript* ninja = ninjas_[seat].Get();
    if (ninja && !ninja->dead_ && ninja->Self().IsActive() && ninja->Head) ninjas[seat] = ninja;
  }
  for (Seat seat : kSeats) {
    const NinjaScript* bot = ninjas[seat];
    if (bot && bot != this && bot->IsAIPlayer) hunted[seat] = bot->PuckNinja();
  }
  const auto isBusy = [&](const NinjaScript& foe) {
    return std::ranges::any_of(ninjas, [&](const NinjaScript* other) {
      return other && other != this && other != &foe &&
             Distance(other->Head->Position(), foe.Head->Position()) < kBotGrips;
    });
  };
  const NinjaScript* best = nullptr;
  float bestScore = 0;
  for (const NinjaScript* foe : ninjas) {
    if (!foe || foe == this) continue;
    const auto hunters = std::ranges::count(hunted, foe);
    const float score = Distance(here, foe->Head->Position()) + kBotCrowding * hunters + (isBusy(*foe) ? kBotBusy : 0) -
                        (foe->IsAIPlayer ? 0 : kBotHouse);
    if (!best || score < bestScore) {
      best = foe;
      bestScore = score;
    }
  }
  return best ? best->Self() : Puck;
}

const NinjaScript* NinjaScript::PuckNinja() const {
  if (!Puck) return nullptr;
  for (const auto& [part, ninja] : ninjas_of_) {
    if (part == Puck) return ninja.Get();
  }
  const NinjaScript* ninja = Puck->GetInParents<NinjaScript>();
  ninjas_of_[std::exchange(next_ninja_of_, 1 - next_ninja_of_)] = {Puck, ninja};
  return ninja;
}

Ref<Object> NinjaScript::NearestHealthPack() const {
  Ref<Object> nearest;
  if (!items_) return nearest;
  for (const Ref<Object>& item : items_->Items()) {
    const NinjaGameItemScript* script = item->Get<NinjaGameItemScript>();
    if (!script || !script->IsHealth) continue;
    if (!nearest || Distance(item->Position(), Head->Position()) < Distance(nearest->Position(), Head->Position())) {
      nearest = item;
    }
  }
  return nearest;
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
