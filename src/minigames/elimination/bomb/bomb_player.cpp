/*
 * Steers a bot to a safe spot and puts a seat out when a blast touches it. `Think` looks the spot
 * up afresh each time, and `CanMove` holds the bot back until its reaction timer has run.
 */
#include "minigames/elimination/bomb/bomb_player.h"

#include "core/minigame/game_camera.h"
#include "minigames/elimination/bomb/bomb_game_controller.h"
#include "minigames/elimination/bomb/bomb_tags.h"
#include "minigames/elimination/bomb/thrown_figure.h"

namespace tumbrelin {

void BombPlayer::Think() {
  Puck = Target();
  if (!Puck) {
    CanMove = false;
    if (!IsRotation) Idle();
    return;
  }
  // The pending check keeps repeated calls from stacking up timers.
  if (!CanMove && !activator_.IsPending()) activator_ = CallAfter(kMoveActivator, &BombPlayer::MoveActivator);
  const float d = Length(Puck->Position() - Self().Position());
  if (d > kNear && CanMove) {
    IsRotation = false;
    WalkTo(Puck->Position(), MoveSpeed);
    return;
  }
  if (d <= kArrived) CanMove = false;
  if (d <= kNear) Idle();
}

void BombPlayer::OnTriggerEnter(const Contact& contact) {
  // Contacts of child colliders do not count, just the body's own.
  if (contact.other->HasTag(BombTags::kBox) && &contact.ownCollider->Self() == &Self()) BlowUp();
}

void BombPlayer::BlowUp() {
  // A blast that lingers past the end of the round harms nobody.
  if (out_ || !RoundController::Current().IsStart()) return;
  // Keeps a second blast from reporting the seat twice.
  out_ = true;
  ThrowOutFigure(Self().Position(), Owner);
  ShakeCamera(0.25f);
  PlaySound("round/out", 0.6f);
  RoundController::Current<BombGameController>().AddName(Owner);
  Self().Destroy();
}

}  // namespace tumbrelin
