/*
 * Drives a vehicle, counts its lap and drops it into the water. `OnStep` applies the force, sheds
 * sideways speed and then records speed and heading, which `OnFrame` uses for the animation,
 * engine sound and turning. Checkpoints arm the scoring lines, and each score also moves the
 * respawn place. Leaving the ground starts a chain: `Fall`, a delay, `CreateWaterSplash`, then the
 * respawner, which switches the vehicle off and later calls `Respawned`.
 */
#include "minigames/racing/fun_race/fun_player.h"

#include "core/session/keys.h"
#include "core/session/palette.h"
#include "minigames/kit/effects.h"
#include "minigames/kit/fall_achievement.h"
#include "minigames/racing/fun_race/fun_game_controller.h"
#include "minigames/racing/fun_race/fun_player_controller.h"
#include "minigames/racing/fun_race/fun_race_tags.h"

namespace tumbrelin {
namespace {

using namespace FunRaceTags;

constexpr float kNodeReach = 0.835f;  // units
// Fractions of the way to the wanted heading that are closed in a second.
constexpr float kBotTurnRate = 6, kHumanTurnRate = 5;
constexpr float kFastSpeed = 0.5f;  ///< Above which "CarFastAnim" plays as it sets off.
/// Each frame, the share of the way to the fallen scale that a sinking vehicle shrinks.
constexpr float kShrinkShare = 0.15f;

// The engine's voice.
constexpr float kMinPitch = 0.7f, kMaxPitch = 3;
constexpr float kPitchSpread = 3.5f;  ///< Of speed, for each step of pitch.
constexpr float kPitchFall = 2.5f;    // a second, when stopped
constexpr float kIdleVolume = 0.06f, kDrivingVolume = 0.3f;
constexpr float kBumpVolume = 0.5f, kCountVolume = 0.8f;

}  // namespace

void FunPlayer::OnEnabled() {
  // Nothing else in this class clears the flag, and while it is set `Fall` returns at once.
  IsTransform = false;
  if (Vehicle) Vehicle->SetScale(StartScale);
}

void FunPlayer::OnStart() {
  rb_ = Self().Require<Body>();
  last_rotation_ = Self().Rotation();
  // Where the seat stands once it is seated, after any side switch.
  Respawner->FirstPosition = Self().Position();
  Respawner->FirstHeading = Self().Rotation();
  Source->Pitch = 1;
  Source->Volume = kIdleVolume;
}

void FunPlayer::OnStep() {
  if (IsMove) {
    if (IsAIPlayer) {
      BotDrive();
    } else if (const Vec2 stick = StickTilt(); stick != Vec2(0) && move_speed_ <= kDriveCap) {
      // Along the stick in screen axes, whichever way the vehicle faces while it turns.
      rb_->AddForce(stick * speed);
    }
  }
  HoldTheRoad();
  // Recorded after the grip has acted, so the drive cap is tested against the previous step's
  // speed.
  move_speed_ = Length(rb_->Velocity());
  last_rotation_ = Self().Rotation();
}

void FunPlayer::BotDrive() {
  if (nodes.empty()) return;
  if (Distance(Self().Position(), nodes[curnode]) < kNodeReach) curnode = (curnode + 1) % std::ssize(nodes);
  TurnTowards(nodes[curnode] - Self().Position(), kBotTurnRate);
  if (move_speed_ <= kDriveCap) rb_->AddForce(Heading() * speed);
}

void FunPlayer::HoldTheRoad() {
  const Vec2 side{-Heading().y, Heading().x};
  const Vec2 velocity = rb_->Velocity();
  // Heading along x at velocity (3, 1), with a grip of 5 and a step of 0.02 s, it loses a tenth of
  // the sideways part and leaves (3, 0.9). The clamp keeps a long step from reversing the slide.
  rb_->SetVelocity(velocity - side * Dot(velocity, side) * Clamp01(Grip * Time::Delta()));
}

void FunPlayer::OnFrame() {
  // The flag lets the clip start once per setting off; dropping to the threshold or below arms it
  // again.
  if (move_speed_ > kFastSpeed && !anim_play_) {
    anim_play_ = true;
    if (Anim) Anim->Play("CarFastAnim");
  } else if (move_speed_ <= kFastSpeed) {
    anim_play_ = false;
  }
  // Has to run before the stick is read, since a human who lets go while still rolling gets the
  // idle volume over the driving one.
  EngineSound();
  if (!IsAIPlayer) {
    const Vec2 stick = StickTilt();
    if (stick != Vec2(0)) {
      TurnTowards(stick, kHumanTurnRate);
    } else {
      Self().SetRotation(last_rotation_);
      Source->Volume = kIdleVolume;
    }
  }
  if (IsTransform && Vehicle) {
    Vehicle->SetScale(Lerp(Vehicle->Scale().x, NewScale, kShrinkShare));
  }
}

void FunPlayer::EngineSound() {
  if (move_speed_ > 0) {
    if (Source->Pitch <= kMaxPitch) {
      // At speed 3 this gives 0.7 + 3 / 3.5, about 1.56.
      cur_pitch_ = kMinPitch + move_speed_ / kPitchSpread;
      Source->Pitch = cur_pitch_;
      Source->Volume = kDrivingVolume;
    } else {
      Source->Pitch = kMaxPitch;
    }
    stopped_for_ = 0;
  } else {
    stopped_for_ += Time::Delta();
    if (Source->Pitch > kMinPitch) {
      // Falls in a straight line from the last driving pitch: 1.56 is down to about 1.06 after 0.2
      // s.
      Source->Pitch = cur_pitch_ - kPitchFall * stopped_for_;
      Source->Volume = kIdleVolume;
    } else {
      Source->Pitch = kMinPitch;
    }
  }
}

void FunPlayer::OnContactEnter(const Contact& contact) {
  if (!contact.other->HasTag(kPlayerTag)) return;
  if (Anim) Anim->Play("CarFastAnim");
  HitSource->PlayOneShot(Random().Chance(0.5f) ? "race/bump1" : "race/bump2", kBumpVolume);
}

// `TrackCount` must match the line, and a score sets it to 0, so crossing the same line again
// without a new checkpoint earns nothing. The flags stop a checkpoint from counting twice in a
// lap.
void FunPlayer::OnTriggerEnter(const Contact& contact) {
  Object& area = *contact.other;
  if (area.HasTag(kTrack1) && !IsTrack1) {
    TrackCount = 1;
    IsTrack1 = true;
  } else if (area.HasTag(kTrack2) && !IsTrack2) {
    TrackCount = 2;
    IsTrack2 = true;
  } else if (area.HasTag(kTrack3) && !IsTrack3) {
    TrackCount = 3;
    IsTrack3 = true;
  } else if (area.HasTag(kFinish2)) {
    // Drops a third checkpoint entered too early, say by reversing, so that it can count again
    // later in this lap.
    IsTrack3 = false;
    if (TrackCount == 1 && IsTrack1) Score(area, kFinish2Node);
  } else if (area.HasTag(kFinish3)) {
    if (TrackCount == 2 && IsTrack2) Score(area, kFinish3Node);
  } else if (area.HasTag(kFinish)) {
    if (TrackCount == 3 && IsTrack3 && IsTrack2) {
      Score(area, 0);
      IsTrack1 = IsTrack2 = IsTrack3 = false;
    }
  }
}

void FunPlayer::Score(Object& line, int node) {
  TrackCount = 0;
  Respawner->CheckPoint = line;
  if (IsAIPlayer) Respawner->CurNode = node;
  RoundController::Current<FunGameController>().Score(Owner);
  Effects::RisingScore(Self().Position() + Vec2(0, 0.5f), 1, Owner);
  Effects::Sparkle(line.Position(), ColorOf(Owner));
  if (AudioSource* source = line.Get<AudioSource>()) source->PlayOneShot("funrace/count", kCountVolume);
}

void FunPlayer::OnTriggerExit(const Contact& contact) {
  if (contact.other->HasTag(kGround)) Fall();
}

void FunPlayer::Fall() {
  // A vehicle that is already sinking falls only once.
  if (IsTransform) return;
  if (Effect) Effect->DeactivateParticle();
  IsTransform = true;
  CountFall(Keys::kIsWater, IsSoloHuman());
  // The delay leaves time for the shrinking to be seen before the vehicle is switched off.
  CallAfter(kSplashDelay, &FunPlayer::CreateWaterSplash);
}

void FunPlayer::CreateWaterSplash() {
  if (Owner == Seat::Red) RoundController::Current<FunGameController>().IsDown = true;
  if (WaterSplash) WaterSplash(Scene::Current().Add("WaterSplash", Self().Position()).SetRotation(Self().Rotation()));
  // Comes last, as it deactivates this vehicle, whose position the splash has just used.
  Respawner->PlayerOff();
}

// Called once the vehicle is back in place: it stops any speed left from the fall and takes the
// new heading, which `OnFrame` would otherwise overwrite with the old one.
void FunPlayer::Respawned(int node) {
  if (rb_) rb_->Halt();
  last_rotation_ = Self().Rotation();
  if (IsAIPlayer && !nodes.empty()) curnode = node % std::ssize(nodes);
}

}  // namespace tumbrelin
