/*
 * Moves a wrestler that either turns on the spot or charges along its heading, as `IsRotation`
 * says. A human's button sets that flag, while for a bot `Probe` sets it from what a ray along its
 * heading meets. Contacts shove a slower wrestler or bounce this one off a hazard. Leaving the
 * ground's trigger ends its round in two stages, `Fall` at once and `CreateWaterSplash` shortly
 * after, with `fallen_` stopping its steps in between.
 */
#include "minigames/elimination/sumo/sumo_player.h"

#include "minigames/elimination/sumo/sumo_game_controller.h"
#include "minigames/elimination/sumo/sumo_tags.h"

#include "core/figure/figure_clips.h"
#include "core/minigame/game_camera.h"
#include "economy/customization/worn_effect.h"
#include "minigames/kit/effects.h"
#include "minigames/kit/fall_achievement.h"

namespace tumbrelin {
namespace {

constexpr float kLeastShovingSpeed = 2;  // units a second
constexpr float kFallScale = 0.7f;
constexpr float kFallSeconds = 0.15f;

void PlayBump(float volume) { PlaySound(RandomLook().Pick({"fx/bump1", "fx/bump2"}), volume); }

}  // namespace

void SumoPlayer::OnStart() {
  body_ = Self().Require<Body>();
  RandomTimer = Random().Float(0.4f, 1.3f);
  InvokeRandomWait = Random().Float(0.5f, 1.2f);
}

void SumoPlayer::PressButton() {
  if (!IsMove || IsAIPlayer) return;
  IsRotation = false;
  // Drops any speed left from a shove, so that the charge goes where the wrestler points.
  body_->Halt();
}

void SumoPlayer::OnStep() {
  if (fallen_) return;
  const bool charging = IsMove && !IsRotation;
  if (charging) {
    if (footsteps_.Walk()) Effects::Dust(Look->Self().Position());
    body_->AddForce(Heading() * Movespeed);
  } else {
    footsteps_.Rest();
    Self().Rotate(Speed * Time::Delta());
  }
  Look->Anim().Play(won_ ? FigureClips::kCheer : charging ? FigureClips::kRun : FigureClips::kIdle);
  if (IsAIPlayer && IsMove) Probe();
}

void SumoPlayer::Probe() {
  RandomWait += Time::Delta();
  const auto hit = Physics::Raycast(Self().Position(), Heading());
  if (!hit) return;
  // A hit on nothing has already returned and left the last choice standing. Otherwise a bot
  // charges only while it sees a wrestler and has waited long enough.
  IsRotation = !hit->object->HasTag(kPlayerTag) || RandomWait < RandomTimer;
  // Queued anew at every charging step. With a timer of 1 and a wait of 0.8, the charge ends at
  // 0.8 seconds, the later calls hold `RandomWait` near zero until about 1.6, and the next charge
  // can start at about 2.6.
  if (!IsRotation) CallAfter(InvokeRandomWait, [this] { RandomWait = 0; });
}

void SumoPlayer::OnContactEnter(const Contact& contact) {
  if (contact.other->HasTag(kPlayerTag)) Bump(contact);
  if (contact.other->HasTag(SumoTags::kHazard)) BounceOffHazard(contact);
}

void SumoPlayer::Bump(const Contact& contact) {
  Tween::Punch(Look->Self(), {0.22f, -0.18f});
  // By now the solve has evened out their speeds, so the speeds that count are those they met at.
  const Vec2 sum = body_->Velocity() + contact.otherBody->Velocity();
  // A collision between equal masses leaves the sum of the velocities as it was, so with the
  // relative velocity it yields both earlier ones. For 3 against -1 the sum is 2 and the relative
  // velocity -4, which gives 6 / 2 = 3 and 2 / 2 = 1.
  const float own = Length(sum - contact.relativeVelocity) / 2, other = Length(sum + contact.relativeVelocity) / 2;
  // Being strictly faster can hold for only one of the two, so a meeting brings one shove at most.
  const bool shoves = own > kLeastShovingSpeed && own > other;
  PlayBump(shoves ? 1 : 0.5f);
  if (!shoves) return;
  contact.otherBody->AddForce(Normalized(contact.point - Self().Position()) * force);
  Effects::Hit(contact.point + Vec2(0, 0.3f));
  ShakeCamera(0.08f);
}

void SumoPlayer::BounceOffHazard(const Contact& contact) {
  const Vec2 hazard = contact.other->Position();
  if (IsOxide) {
    Effects::Explosion(hazard, 0.7f);
    PlaySound("fx/explosion-small");
  } else {
    Effects::Shards(hazard, {kWhite, Color::Hex(0xbfefff)});
    PlaySound("fx/ice-crack");
  }
  PlayBump(1);
  body_->AddForce(Normalized(Self().Position() - contact.point) * IceForce);
  contact.other->Destroy();
}

void SumoPlayer::OnTriggerExit(const Contact& contact) {
  // The exchange lets `Fall` run only once, even if the trigger is left again.
  if (contact.other->HasTag(SumoTags::kGround) && !std::exchange(fallen_, true)) Fall();
}

void SumoPlayer::Fall() {
  CountFall(IsOxide ? Keys::kOxideCount : Keys::kIsWater, IsSoloHuman());
  Self().GetInChildren<PlayerParticlesEffect>()->DeactivateParticle();
  Self().SetScale(kFallScale);
  Pointer->SetActive(false);
  Look->Anim().Play(FigureClips::kFlail);
  CallAfter(kFallSeconds, &SumoPlayer::CreateWaterSplash);
  // Reported at the fall, not at the splash, so the order of names follows who left the ring
  // first.
  RoundController::Current<SumoGameController>().AddName(Owner);
}

void SumoPlayer::CreateWaterSplash() {
  Effects::Splash(Self().Position(), Liquid);
  PlaySound(IsOxide ? "fx/sizzle" : "fx/splash");
  PlaySound("round/out", 0.6f);
  ShakeCamera(0.15f);
  Self().Destroy();
}

void SumoPlayer::OnRoundOver(bool won) {
  won_ = won;
  Pointer->SetActive(false);
}

}  // namespace tumbrelin
