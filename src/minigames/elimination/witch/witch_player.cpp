/*
 * Flies one witch, from a stick or from a bot's choices, and handles what it touches. A human is
 * turned each frame and pushed each step, while a bot does both in its step. Turning by stick,
 * pushing, pick-ups and deaths all wait for IsMove, and a witch that is out can neither score nor
 * go out again.
 */
#include "minigames/elimination/witch/witch_player.h"

#include <algorithm>

#include "core/figure/figure_clips.h"
#include "core/minigame/game_camera.h"
#include "core/session/palette.h"
#include "minigames/elimination/witch/witch_game_controller.h"
#include "minigames/elimination/witch/witch_star_script.h"
#include "minigames/elimination/witch/witch_tags.h"
#include "minigames/kit/effects.h"

namespace tumbrelin {
namespace {

constexpr float kMostLean = 40;  ///< Degrees that the broom tips when flying straight up or down.

WitchGameController& Controller() { return RoundController::Current<WitchGameController>(); }

}  // namespace

void WitchPlayer::OnCreated() {
  rb = Self().Require<Body>();
  TrailScript = Self().Require<TrailRendererWith2DCollider>();
  RotationAngle = Self().Rotation();
  // Only bots get the parts below, so these refs stay unset on a human, and code shared by both
  // must check them. The scene's settings are copied here, so later changes to them don't reach
  // the sensors.
  if (!IsAIPlayer) return;
  CheckTargetPuck = Self().Add<GameObjectSens>();
  CheckTargetPuck->CheckLayers = DangerLayers;
  CheckTargetPuck->checkRadius = DangerSight;
  CheckTargetStar = Self().Add<GameObjectSens>();
  CheckTargetStar->CheckLayers = StarLayers;
  CheckTargetStar->checkRadius = StarSight;
  CheckTargetStar->interval = StarLookEvery;
  steeringBasics = Self().Add<SteeringBasics>();
  steeringBasics->IsNotMyAI = true;
  steeringBasics->maxVelocity = RoamingSpeed;
  steeringBasics->maxAcceleration = speed;
  FlockingUnit_ = Self().Add<FlockingUnit>();
  FlockingUnit_->Roaming = Roaming;
  FlockingUnit_->SetEnabled(false);
}

void WitchPlayer::OnFrame() {
  MoveSpeed = Length(rb->Velocity());
  if (MoveSpeed > kAnimatedSpeed) {
    if (!std::exchange(AnimPlay, true)) Look->Anim().Play(WitchTags::kWitchPlayerMove);
  } else if (std::exchange(AnimPlay, false) && !IsMove) {
    Look->Anim().Play(FigureClips::kIdle);
  }
  if (!IsAIPlayer) Steer();
  Lean();
}

void WitchPlayer::Steer() {
  // Keys, like thumbs, are never exactly on an axis, so a key alone steers too.
  const Vec2 stick = Input::Axis(Index(Owner));
  if (stick.x == 0 || stick.y == 0) return;
  // Steering before play still sets IsStart, and the take-off then comes from OnPlayStarted;
  // otherwise the first steer in play makes it here.
  if (!std::exchange(IsStart, true) && IsMove) TakeOff();
  if (!IsMove) return;
  RotationAngle = AngleOf(stick);
  // Closes a share of the remaining angle: in a frame of 1/60 second, 4.5 / 60 = 0.075 of it.
  Self().SetRotation(LerpAngle(Self().Rotation(), RotationAngle, Time::Delta() * kHumanTurn));
}

void WitchPlayer::OnStep() {
  // Kept from each step so that PickUp can restore the speed and direction from before a star was
  // touched.
  if (ignoreStarCollision) velocity = rb->Velocity();
  if (IsAIPlayer) {
    if (IsMove) return BotStep();
    return Roam(false);
  }
  if (IsMove && IsStart) Push();
}

void WitchPlayer::Push() {
  // Above the top speed the push just pauses; nothing here brakes the witch, so extra speed is
  // left to the body's drag.
  if (MoveSpeed <= kTopSpeed) rb->AddForce(Heading() * speed);
}

void WitchPlayer::BotStep() {
  const Vec2 at = Self().Position();
  // Danger is checked first, so a bot gives up a star in sight to turn away.
  if (const Object* danger = CheckTargetPuck->Puck.Get()) {
    targetPosition = danger->Position();
    // The difference points away from the danger: with the witch at (2, 0) and danger at (3, 0) it
    // is (-1, 0), a heading to the left.
    return Head(AngleOf(at - targetPosition));
  }
  if (const Object* star = CheckTargetStar->Puck.Get()) {
    targetPosition = star->Position();
    return Head(AngleOf(targetPosition - at));
  }
  // Head may have frozen the rotation on an earlier step, so it is released before wandering takes
  // over.
  rb->SetFreezeRotation(false);
  Roam(true);
}

void WitchPlayer::Head(float degrees) {
  // Wandering goes off first, so that it doesn't compete with the heading set here.
  Roam(false);
  rb->SetFreezeRotation(true);
  Self().SetRotation(LerpAngle(Self().Rotation(), degrees, Time::Delta() * kBotTurn));
  Push();
}

void WitchPlayer::Roam(bool on) {
  steeringBasics->IsSMove = on;
  FlockingUnit_->SetEnabled(on);
}

void WitchPlayer::OnContactEnter(const Contact& contact) {
  const Object& other = *contact.other;
  if (other.HasTag(WitchTags::kGround) || WitchTags::IsDeadlyTo(Owner, other.Tag())) Die(contact.point);
}

void WitchPlayer::OnTriggerEnter(const Contact& contact) {
  if (contact.other->HasTag(WitchTags::kFinish)) PickUp(*contact.other);
}

void WitchPlayer::PickUp(Object& star) {
  WitchStarScript* script = star.Get<WitchStarScript>();
  // A star counts once, for the first witch to reach it, and only while play runs.
  if (!IsMove || out_ || !script || script->IsGone()) return;
  PlaySound("witch/star", 0.8f);
  Effects::RisingText(star.Position() + Vec2(0, 0.4f), "+", ColorOf(Owner), 0.9f);
  script->RemoveStar();
  TrailScript->AddStarPoints();
  if (ignoreStarCollision) rb->SetVelocity(velocity);
}

void WitchPlayer::Die(Vec2 where) {
  // Out once, however many trails it touches in the step; and nobody goes out once the round is over.
  if (out_ || !IsMove) return;
  out_ = true;
  Effects::Explosion(where, 0.6f);
  Effects::Sparkle(Self().Position(), ColorOf(Owner));
  PlaySound("witch/crash");
  PlaySound("round/out", 0.6f);
  ShakeCamera(0.2f);
  if (DiePrefab) Scene::Current().Spawn(DiePrefab, Self().Position(), Self().Rotation());
  Controller().AddName(Owner);
  Self().Destroy();
}

void WitchPlayer::Lean() {
  // The figure stays upright and faces left or right; it tips with its broom as the witch climbs or
  // dives.
  const Vec2 heading = Heading();
  // Using the absolute x measures climb alike on both sides. A heading of (-0.6, 0.8) climbs about
  // 53 degrees, is cut to 40, and leans -40 because it faces left.
  const float climb = std::clamp(Degrees(std::atan2(heading.y, std::abs(heading.x))), -kMostLean, kMostLean);
  const float lean = heading.x < 0 ? -climb : climb;
  Object& stand = *Look->Self().Parent();
  if (stand.LocalRotation() != lean) stand.SetLocalRotation(lean);
}

void WitchPlayer::OnPlayStarted() {
  if (IsAIPlayer || IsStart) TakeOff();
}

void WitchPlayer::TakeOff() {
  PlaySound("witch/whoosh", 0.5f, RandomLook().Float(0.9f, 1.1f));
  Effects::Dust(TrailScript->Circletransform->Position(), kWhite.WithAlpha(0.6f));
}

void WitchPlayer::OnRoundOver(bool won) {
  rb->Halt();
  // Set only on bots, whose wandering must end with the round.
  if (steeringBasics) Roam(false);
  Look->Anim().Play(won ? FigureClips::kCheer : FigureClips::kSulk);
}

}  // namespace tumbrelin
