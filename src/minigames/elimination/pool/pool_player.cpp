/*
 * Moves a float by forces on its body and takes its hearts away on spikes. While IsMove holds, a
 * bot is pushed off raised spikes and then waits out its reaction time, backs off if it was stuck,
 * wanders if its sensor sees nobody, or rams what it sees; a human's stick is the push itself.
 * OnStep ends by noting MoveSpeed, which WatchForStuck reads in the next step and EngineSound in
 * the frames. Hurt counts down to the fifth touch, then reports the seat to the controller and
 * destroys the float.
 */
#include "minigames/elimination/pool/pool_player.h"

#include "core/figure/figure_clips.h"
#include "core/minigame/bots/flocking_unit.h"
#include "core/minigame/game_camera.h"
#include "core/session/palette.h"
#include "minigames/elimination/pool/pool_game_controller.h"
#include "minigames/elimination/pool/pool_game_white_circle.h"
#include "minigames/elimination/pool/pool_tags.h"
#include "minigames/elimination/pool/pool_trap_script.h"
#include "minigames/kit/effects.h"

namespace tumbrelin {
namespace {

constexpr float kReactionLeast = 0.5f, kReactionMost = 1.5f;  // seconds
constexpr float kPitchFall = 2.5f;                            // a second, once it stops
constexpr float kLoud = 0.3f, kQuiet = 0.1f;
constexpr float kRoamingPace = 0.6f;  ///< Of a bot's top speed while it wanders.
constexpr float kStillSpeed = 0.01f;  ///< Units a second under which a float counts as still, for its motor.

PoolGameController& Controller() { return RoundController::Current<PoolGameController>(); }

}  // namespace

// Reads speed and TurnRate, so both must be set before this runs. Humans get no steering_, which
// is why later code tests it before use.
void PoolPlayer::OnCreated() {
  if (!IsAIPlayer) return;
  steering_ = Self().Add<SteeringBasics>();
  steering_->IsNotMyAI = true;
  steering_->maxVelocity = kRoamingPace * speed;
  steering_->maxAcceleration = speed;
  steering_->turnSpeed = TurnRate;
  Self().Add<FlockingUnit>().SetEnabled(false);
  sensor_ = Self().Get<GameObjectSens>();
}

void PoolPlayer::OnStart() {
  body_ = Self().Require<Body>();
  // The index of the last lit heart, not their number: 4 with five hearts, 0 with one left.
  liveCount = kHearts - 1;
  MySource->Pitch = 1;
  MySource->Volume = kQuiet;
  MySource->Play();
  if (!IsAIPlayer) return;
  // Drawn per bot, so that they do not turn to ramming at the same moment.
  RandomValue = Random().Float(kReactionLeast, kReactionMost);
  for (const Ref<Object>& trap : Scene::Current().FindAllWithTag(PoolTags::kFinish)) {
    if (auto* spikes = trap->Get<PoolTrapScript>()) traps_.push_back(*spikes);
  }
}

void PoolPlayer::OnStep() {
  if (IsMove) {
    if (IsAIPlayer) {
      BotStep();
    } else {
      body_->AddForce(StickTilt() * speed);
    }
  } else if (steering_) {
    Wander(false);
    steering_->IsSMove = false;
  }
  MoveSpeed = Length(body_->Velocity());
}

void PoolPlayer::Wander(bool on) {
  steering_->IsSMove = on;
  Self().Require<FlockingUnit>().SetEnabled(on);
}

void PoolPlayer::BotStep() {
  body_->AddForce(AwayFromSpikes());
  if (StartTimer < RandomValue) {
    StartTimer += Time::Delta();
    return Wander(true);
  }
  // Backing off comes before the look for a target, or the bot would ram again at once.
  if (backing_ > 0) {
    backing_ -= Time::Delta();
    Wander(false);
    TurnTowards(back_way_, TurnRate);
    body_->AddForce(back_way_ * speed);
    return;
  }
  const Object* target = sensor_ ? sensor_->Puck.Get() : nullptr;
  if (!target) {
    Wander(true);
    // Wandering sets the float's speed itself, so one that stays slow is caught on a wall: it heads for the water.
    return WatchForStuck(Middle - Self().Position());
  }
  Wander(false);
  TurnTowards(target->Position() - Self().Position(), TurnRate);
  body_->AddForce(Heading() * speed);
  WatchForStuck(Self().Position() - target->Position());
}

void PoolPlayer::WatchForStuck(Vec2 away) {
  // One step at or above StuckSpeed starts the count afresh, so slow moments apart do not add up.
  stuck_ = MoveSpeed < StuckSpeed ? stuck_ + Time::Delta() : 0;
  if (stuck_ < StuckFor) return;
  stuck_ = 0;
  backing_ = BackOffFor;
  // Too short a vector has no direction to normalise, so straight backwards serves instead.
  const Vec2 back = Length(away) > 1e-4f ? Normalized(away) : -Heading();
  back_way_ = Rotated(back, Random().Float(-BackOffSpread, BackOffSpread));
}

Vec2 PoolPlayer::AwayFromSpikes() const {
  Vec2 push{0};
  for (const Ref<PoolTrapScript>& spikes : traps_) {
    if (!spikes || !spikes->IsUp()) continue;
    const Vec2 away = Self().Position() - spikes->Self().Position();
    const float distance = Length(away);
    if (distance >= WaryDistance || distance < 1e-4f) continue;
    // The push is fullest near the middle and fades to none at WaryDistance: with 30 and 2, spikes
    // 1 unit away push with 15. Pushes from several spikes add up.
    push += away / distance * (Wariness * (1 - distance / WaryDistance));
  }
  return push;
}

void PoolPlayer::OnFrame() {
  const Vec2 tilt = StickTilt();
  if (!IsAIPlayer && tilt != Vec2(0)) TurnTowards(tilt, TurnRate);
  EngineSound();
  // Must follow EngineSound, which makes a drifting float's motor loud; with the stick let go it
  // is to stay quiet.
  if (!IsAIPlayer && tilt == Vec2(0)) MySource->Volume = kQuiet;
}

void PoolPlayer::EngineSound() {
  if (MoveSpeed > kStillSpeed) {
    if (MySource->Pitch <= maxPitch) {
      // At 3.5 units a second the pitch is 0.7 + 1 = 1.7. CurPitch keeps the last value for the
      // fall below, which takes 0.4 s to come from there down to 0.7.
      CurPitch = minPitch + MoveSpeed / SpeedTimer;
      MySource->Pitch = CurPitch;
      MySource->Volume = kLoud;
    } else {
      MySource->Pitch = maxPitch;
    }
    time = 0;
    return;
  }
  time += Time::Delta();
  if (MySource->Pitch > minPitch) {
    MySource->Pitch = CurPitch - kPitchFall * time;
    MySource->Volume = kQuiet;
  } else {
    MySource->Pitch = minPitch;
  }
}

// The member's name hides the free function, hence the qualifier here and in Hurt.
void PoolPlayer::PlaySound() { tumbrelin::PlaySound(RandomLook().Pick({"fx/bump1", "fx/bump2"}), 0.7f); }

void PoolPlayer::SetHealth() {
  IsDamage = true;
  // An older timer left running would end this grace early.
  grace_.Cancel();
  grace_ = CallAfter(kGrace, [this] { IsDamage = false; });
}

void PoolPlayer::OnContactEnter(const Contact& contact) {
  // A bumper's touches are the bumper's own.
  if (&contact.ownCollider->Self() != &Self()) return;
  if (contact.other->HasTag(kPlayerTag)) {
    PlaySound();
    Tween::Punch(Look->Self(), {0.15f, -0.12f});
    const Vec2 away = Self().Position() - contact.other->Position();
    if (Length(away) > 1e-4f) body_->AddImpulse(Normalized(away) * BumpImpulse);
  }
  if (contact.other->HasTag(PoolTags::kFinish) && !IsDamage) Hurt(contact);
}

void PoolPlayer::Hurt(const Contact& contact) {
  // Spikes that stay up once the round is over hurt nobody.
  if (out_ || !Controller().IsStart()) return;
  if (liveCount >= 1) {
    if (Owner == Seat::Red) Controller().IsTouch = true;
    MyHearts[liveCount]->SetActive(false);
    WhiteCircle->PlayAnimation();
    SetHealth();
    --liveCount;
    Effects::Hit(contact.point, 0.8f);
    Effects::Splash(contact.point, Color::Hex(0xbff3ff));
    tumbrelin::PlaySound("pool/hiss", 0.7f);
    ShakeCamera(0.08f);
    return;
  }
  // Set before Destroy, so that a further touch of the spikes finds the float already out. Hearts
  // gives 0 from here on.
  out_ = true;
  MyHearts[0]->SetActive(false);
  if (HeartRow.Plate) HeartRow.Dim();
  ShakeCamera(0.25f);
  Controller().AddName(Owner);
  const Vec2 at = Self().Position();
  Effects::Shards(at, {ColorOf(Owner), kWhite});
  Effects::Splash(at, Color::Hex(0xbff3ff));
  Effects::Poof(at, kWhite, 1.3f);
  tumbrelin::PlaySound("pool/pop");
  tumbrelin::PlaySound("fx/splash", 0.8f);
  tumbrelin::PlaySound("round/out", 0.6f);
  Self().Destroy();
}

void PoolPlayer::OnRoundOver(bool won) {
  if (steering_) Wander(false);
  Look->Anim().Play(won ? FigureClips::kCheer : FigureClips::kSulk);
}

}  // namespace tumbrelin
