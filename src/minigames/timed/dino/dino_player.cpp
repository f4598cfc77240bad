/*
 * Runs one seat's runner: steps move it, while frames count its score and apply the drift and the
 * box push that carry it back. A bot does all its steering in the step, from rays whose flags pick
 * its heading; a human is moved in the step but turned and animated in the frame. `IsMove` gates
 * play in both, and contacts set the box flag that the frame reads.
 */
#include "minigames/timed/dino/dino_player.h"

#include "core/minigame/game_camera.h"
#include "minigames/kit/effects.h"
#include "minigames/kit/thrown_figure.h"
#include "minigames/timed/dino/dino_game_controller.h"
#include "minigames/timed/dino/dino_tags.h"

namespace tumbrelin {
namespace {

constexpr float kBotStepVolume = 0.2f, kHumanStepVolume = 0.45f;

}  // namespace

void DinoPlayer::OnStart() {
  Controller = RoundController::Current<DinoGameController>();
  rb = Self().Require<Body>();
}

void DinoPlayer::OnStep() {
  if (IsMove) {
    IsStart = true;
    if (IsAIPlayer) {
      Sense();
    } else {
      const Vec2 tilt = StickTilt();
      Self().Move(Vec2(tilt.x, tilt.y * kVerticalPace) * MoveSpeed * Time::Delta());
    }
  } else if (ending_.empty()) {
    // Before the start the runners run on the spot.
    Stride();
  }
  LastRotation = Self().Rotation();
}

void DinoPlayer::Stride() {
  if (Steps.Walk(IsAIPlayer ? kBotStepVolume : kHumanStepVolume)) Effects::Dust(Look->Self().Position());
  Look->Anim().Play(FigureClips::kRun);
}

void DinoPlayer::Sense() {
  Stride();
  avoiding = IsLeft = IsRight = false;
  const Vec2 side = Self().Up() * FrontSideSensorPosition;
  // The slanted rays fan outwards from either side. A box ahead or on the `Up()` side gives a goal
  // of -50 degrees; the other side is tested last, so it wins when both are blocked.
  if (SeesBox(Self().Position(), 0) || SeesBox(Self().Position() + side, kRaySlant)) avoiding = IsLeft = true;
  if (SeesBox(Self().Position() - side, -kRaySlant)) {
    avoiding = IsRight = true;
    IsLeft = false;
  }
  const float goal = !avoiding ? 0 : IsLeft ? -kSwerve : kSwerve;
  Self().SetRotation(LerpAngle(Self().Rotation(), goal, kBotTurnRate * Time::Delta()));
  // Swerving at 1.5 times 3.4 is 5.1 units a second, of which about 3.3 still goes forward at 50
  // degrees off, so a dodge costs hardly any ground.
  Self().Move(Heading() * MoveSpeed * (avoiding ? kSwervePace : 1) * Time::Delta());
}

bool DinoPlayer::SeesBox(Vec2 from, float slant) const {
  // The ray starts inside the runner, so its own body has to be ignored or it could be the hit.
  const auto hit =
      Physics::Raycast(from, Rotated(Heading(), slant), Physics::kFar, {.triggers = false, .ignore = &*rb});
  return hit && hit->object->HasTag(DinoTags::kBall);
}

void DinoPlayer::OnFrame() {
  if (!IsMove) return;
  ScoreTimer += Time::Delta();
  if (ScoreTimer >= kPointEvery) {
    ScoreTimer = 0;
    Controller->AddPoint(Owner);
  }
  if (IsBoxCollision) Self().Move({-ReverseSpeed / kBoxDrag * Time::Delta(), 0});
  if (IsAIPlayer) return;

  const Vec2 tilt = StickTilt();
  if (tilt.x == 0 && tilt.y == 0) {
    // A runner who does not steer falls back towards the dinosaur.
    Self().SetRotation(LastRotation);
    Steps.Rest();
    Look->Anim().Play(FigureClips::kIdle);
    Self().Move({-ReverseSpeed * Time::Delta(), 0});
  } else if (tilt.x != 0 && tilt.y != 0 && !IsBoxCollision) {
    Stride();
    TurnTowards(tilt, kHumanTurnRate);
  }
}

void DinoPlayer::OnContactEnter(const Contact& contact) {
  if (!contact.other->HasTag(DinoTags::kBall)) return;
  IsBoxCollision = true;
  if (!IsMove) return;
  PlaySound("dino/bump", 0.6f, RandomLook().Float(0.9f, 1.1f));
  Effects::Dust(contact.point);
  Tween::Punch(Look->Self(), {-0.25f, 0.2f}, 0.3f);
}

void DinoPlayer::OnContactExit(const Contact& contact) {
  if (contact.other->HasTag(DinoTags::kBall)) IsBoxCollision = false;
}

void DinoPlayer::OnTriggerEnter(const Contact& contact) {
  if (contact.other->HasTag(DinoTags::kFinish) && IsMove) KnockedOut();
}

void DinoPlayer::KnockedOut() {
  // Cleared first, so that another touch of the edge cannot put the same runner out twice.
  IsMove = false;
  const Vec2 at = Self().Position();
  ThrowOutFigure(at, Owner, false, {-0.9f, 1.2f});
  Effects::Hit(at + Vec2(0, 0.6f), 1.1f);
  Effects::Poof(at, kWhite, 1.2f);
  PlaySound("dino/chomp");
  ShakeCamera(0.3f);
  if (!IsAIPlayer) {
    Controller->Buttons[Owner]->SetActive(false);
    Controller->RemoveRealPlayer();
  }
  Self().Destroy();
}

void DinoPlayer::OnRoundOver(bool won) {
  rb->Halt();
  rb->SetFreezePosition(true);
  // Once this is set, `OnStep` no longer plays the run clip over the ending while `IsMove` is off.
  ending_ = won ? FigureClips::kCheer : FigureClips::kSulk;
  Look->Anim().Play(ending_);
}

}  // namespace tumbrelin
