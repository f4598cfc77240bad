#include "minigames/elimination/cannon/cannon_player.h"

#include <cmath>

#include "core/figure/figure_clips.h"
#include "core/minigame/game_camera.h"
#include "core/minigame/object_poller.h"
#include "economy/customization/worn_effect.h"
#include "minigames/elimination/cannon/cannon_game_ball_script.h"
#include "minigames/elimination/cannon/cannon_game_controller.h"
#include "minigames/elimination/cannon/cannon_tags.h"
#include "minigames/elimination/cannon/harbour_boat.h"
#include "minigames/kit/effects.h"

namespace tumbrelin {
namespace {

// A wait that runs out in a frame counts as over in it, whatever the rounding of the time taken off so far.
constexpr float kSlack = Time::kFrame / 2;

// The spin-up while reloading: a step of speed every so often, until the speed has passed a ceiling.
constexpr float kSpinStepEvery = 0.15f;  // seconds
constexpr float kSpinStep = 0.17f;       // turns a second
constexpr float kSpinCeiling = 1.05f;    // turns a second
constexpr float kReloadSoundAt = 0.6f;   // seconds of reload left

constexpr float kFirstLook[] = {0.55f, 4.5f};  // seconds, before a bot first looks
constexpr float kShake = 0.2f;                 // seconds

}  // namespace

LayerMask CannonPlayer::CreateLayerMask(bool aExclude, std::span<const int> aLayers) {
  LayerMask mask = 0;
  for (int layer : aLayers) mask |= MaskOf(layer);
  return aExclude ? ~mask : mask;
}

void CannonPlayer::OnStart() {
  Outlook->SetRotation(AngleOf(-Self().Position()));
  RandomRotation = Random().Int(1, 2);
  ReloadTime = kReloadTime;
  Lives_ = kLives;
  if (!IsAIPlayer) return;
  AiWaitTime = Random().Float(kFirstLook[0], kFirstLook[1]);
  layerMask = CreateLayerMask(true, CannonTags::kUnseen);
}

void CannonPlayer::OnFrame() {
  // The gunner cheers a win, reels while its cannon stands still after a hit, and rests after working the gun.
  const std::string& pose = won_                         ? FigureClips::kCheer
                            : IsDamaged_ && WaitTime > 0 ? FigureClips::kDizzy
                                                         : FigureClips::kIdle;
  if (pose != FigureClips::kIdle || !Gunner->Anim().IsPlaying(FigureClips::kSwing)) Gunner->Anim().Play(pose);
  if (!IsMove) return;
  if (WaitTime > kSlack) {
    WaitTime -= Time::Delta();
    return;
  }
  WaitTime = 0;
  if (!IsCanShoot_) {
    if (ReloadTime > 0) {
      interval += Time::Delta();
      if (interval >= kSpinStepEvery && RotationSpeed < kSpinCeiling) {
        interval = std::fmod(interval, kSpinStepEvery);
        RotationSpeed += kSpinStep;
      }
    }
    ReloadTime -= Time::Delta();
    Anim->Play("CannonReloadAnim");
    if (ReloadTime < kReloadSoundAt && !std::exchange(ReloadSounPlay, true)) {
      PlaySound(RandomLook().Pick({"cannon/reload1", "cannon/reload2"}), 0.6f);
    }
    if (ReloadTime <= kSlack) {
      IsCanShoot_ = true;
      ReloadTime = kReloadTime;
      Effects::Sparkle(Balltransform->Position(), ColorOf(Owner));
    }
  }
  Self().Rotate(Sense() * RotationSpeed * 360 * Time::Delta());
}

void CannonPlayer::ShootButton() {
  if (IsCanShoot_ && IsMove && !IsAIPlayer) Shoot();
}

void CannonPlayer::Shoot() {
  PlaySound(RandomLook().Pick({"cannon/fire1", "cannon/fire2"}), 0.85f);
  RandomRotation = Random().Int(1, 2);
  RotationSpeed = 0;
  IsCanShoot_ = false;
  WaitTime = kWaitTime;
  Anim->Restart("CannonShootAnim");
  ReloadSounPlay = false;
  Effects::Poof(Balltransform->Position(), kWhite, 1.2f);
  Gunner->Anim().Restart(FigureClips::kSwing);
  CallAfter(kBallDelay, &CannonPlayer::SpawnBall);
}

void CannonPlayer::SpawnBall() {
  // A shot that was fired as the round ended stays in the barrel.
  if (!IsMove) return;
  Object* ball = ObjectPoller::Instance().SpawnFromPool(ObjectTag, Balltransform->Position(), Self().Rotation());
  if (!ball) return;
  ball->SetLayer(Self().Layer());
  CannonGameBallScript& script = ball->Require<CannonGameBallScript>();
  script.PlayerKey = MyKey;
  script.PlayerColorCheck->Owner = Owner;
  script.PlayerColorCheck->GetColor();
  Effects::Explosion(Balltransform->Position(), 0.35f);
  ShakeCamera(0.06f);
}

void CannonPlayer::OnStep() {
  if (!IsAIPlayer || !IsMove || !IsCanShoot_) return;
  if (AiWaitTime > 0) {
    AiWaitTime -= Time::Delta();
    return;
  }
  if (!quarry_) PickQuarry();
  if (!quarry_) return;
  const QueryFilter sight{.layers = layerMask};
  // It judges the line a little off, by a new little after every shot: beside its foe by as far, near or far.
  const float away = Distance(quarry_->Position(), Self().Position());
  const Vec2 judged = Rotated(Heading(), Degrees(std::atan2(aim_off_, away)));
  const auto hit = Physics::Raycast(Self().Position(), judged * SensorLenght, Physics::kFar, sight);
  if (!hit || hit->object->GetInParents<Body>() != quarry_->Get<Body>()) return;
  // A clear line: no boat that would come in the way, and a foe that a hit would harm.
  if (quarry_->Require<CannonPlayer>().IsDamaged()) return;
  if (BoatWouldScreen(judged, hit->distance)) return;
  Shoot();
  AiWaitTime = static_cast<float>(Random().Int(1, 2));
  PickQuarry();
  aim_off_ = Random().Float(-AimError, AimError);
}

bool CannonPlayer::BoatWouldScreen(Vec2 way, float distance) const {
  constexpr float kLookEvery = 0.05f;  // seconds of the ball's flight
  const Vec2 muzzle = Balltransform->Position();
  const float flight = distance / BallSpeed;
  for (const Ref<Object>& boat : Scene::Current().FindAllWithTag(CannonTags::kBoat)) {
    const HarbourBoat& sails = boat->Require<HarbourBoat>();
    for (float seconds = 0; seconds <= flight; seconds += kLookEvery) {
      const Vec2 off = muzzle + way * (BallSpeed * seconds) - sails.PlaceIn(kBallDelay + seconds);
      if (std::abs(off.x) < sails.HalfSize.x + BallRadius && std::abs(off.y) < sails.HalfSize.y + BallRadius) {
        return true;
      }
    }
  }
  return false;
}

void CannonPlayer::PickQuarry() {
  std::vector<Ref<Object>> foes;
  for (const Ref<SeatPlayer>& cannon : RoundController::Current().Player) {
    if (cannon && &cannon->Self() != &Self()) foes.push_back(cannon->Self());
  }
  quarry_ = foes.empty() ? Ref<Object>() : Random().Pick(foes);
}

void CannonPlayer::SetDamage() {
  // Once the round is over, a ball still in the air harms nobody.
  if (IsDamaged_ || !IsMove) return;
  ShakeCamera(kShake);
  IsDamaged_ = true;
  CallAfter(kDamageGuard, &CannonPlayer::DeactivateDamage);
  IsCanShoot_ = false;
  Anim->Restart("CannonHitAnim");
  RandomRotation = Random().Int(1, 2);
  RotationSpeed = 0;
  WaitTime = kWaitTime;
  ReloadTime = kReloadTime;
  ReloadSounPlay = false;
  --Lives_;
  HeartObject.ShowFirst(Lives_);
  PlaySound("cannon/hit", 0.8f);
  Effects::RisingText(Self().Position() + Vec2(0, 1), "-1", ColorOf(Owner));
  if (Lives_ <= 0) Explode();
}

void CannonPlayer::Explode() {
  const Vec2 at = Self().Position();
  ObjectPoller::Instance().SpawnFromPool(CannonTags::kExplosion, at, 0);
  Effects::Explosion(at, 1.4f);
  Effects::Shards(at, {ColorOf(Owner), Color::Hex(0x55607e), Color::Hex(0x8f5630)});
  ShakeCamera(kShake);
  PlaySound("fx/explosion", 0.9f);
  PlaySound("round/out", 0.6f);
  ExplosionDecal->SetActive(true);
  Self().GetInChildren<PlayerParticlesEffect>()->DeactivateParticle();
  HeartObject.Dim();
  Scene::Current().Spawn(Fallen, Gunner->Self().Position());
  RoundController::Current<CannonGameController>().AddName(Owner);
  Self().Destroy();
}

void CannonPlayer::OnRoundOver(bool won) {
  won_ = won;
  if (won) Effects::Confetti(Self().Position());
}

}  // namespace tumbrelin
