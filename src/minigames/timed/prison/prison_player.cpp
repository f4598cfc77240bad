/*
 * Runs one prisoner, steering it when it is a bot and acting on whatever it touches. A key is
 * taken, carried to the prisoner's own door and delivered; a beam or lava knocks the prisoner down
 * and costs it the key. Two deliveries open the door, and walking out through it ends the round.
 * IsHaveKey ties these steps together, and points go through Award.
 */
#include "minigames/timed/prison/prison_player.h"

#include "core/minigame/game_camera.h"
#include "minigames/kit/effects.h"
#include "minigames/timed/prison/key_spawner_script.h"
#include "minigames/timed/prison/police_robot_script.h"
#include "minigames/timed/prison/prison_door_script.h"
#include "minigames/timed/prison/prison_game_controller.h"
#include "minigames/timed/prison/prison_tags.h"

namespace tumbrelin {
namespace {

PrisonGameController& Controller() { return RoundController::Current<PrisonGameController>(); }

}  // namespace

void PrisonPlayer::OnPlayStarted() {
  if (IsAIPlayer) PathScript->SetEnabled(true);
}

void PrisonPlayer::Think() {
  // Looks for another key once the last one is gone or switched off.
  if (!Puck || !Puck->IsActive()) Puck = Target();
  // An open door leads home whether or not a key is in sight, so that nothing keeps a freed bot inside.
  if (IsHaveKey || Door->IsOpen()) {
    PathScript->Target = HomeTransform;
  } else if (Puck) {
    lookTimer += Time::kStep;
    // A bot waits until kLookTime has built up before it goes for a key; the timer is not reset
    // here when the key changes.
    if (lookTimer >= kLookTime) PathScript->Target = Puck;
  } else {
    PathScript->Stop();
  }
  if (PathScript->Velocity() != Vec2(0)) Pace();
}

void PrisonPlayer::OnTriggerEnter(const Contact& contact) {
  if (!IsMove || IsOut) return;
  Object& other = *contact.other;
  if (other.HasTag(PrisonTags::kBall)) {
    // One key at a time, and none once the door is open. The IsDoomed check stops a key that is
    // already being destroyed from being taken again.
    if (!IsHaveKey && !Door->IsOpen() && !other.IsDoomed()) TakeKey(other);
  } else if (other.HasTag(PrisonTags::kPlane)) {
    if (PoliceRobotScript* robot = other.GetInParents<PoliceRobotScript>()) {
      robot->ZapHit();
      robot->ResetState();
    }
    KnockedDown();
  } else if (other.HasTag(PrisonTags::kFinish)) {
    if (Burn) Burn(Scene::Current().Add("Burn", Self().Position()).SetRotation(Self().Rotation()));
    Effects::Explosion(Self().Position(), 0.6f);
    PlaySound("prison/burn", 0.8f);
    // The door carries its seat's name, so a key counts only at the prisoner's own door.
    KnockedDown();
  } else if (other.HasTag(PrisonTags::kTrack1) && other.Name() == Self().Name() && IsHaveKey) {
    Deliver();
  } else if (other.HasTag(DoorTag)) {
    Escape();
  }
}

void PrisonPlayer::TakeKey(Object& key) {
  IsHaveKey = true;
  MyKey->SetName(key.Name());
  MyKey->SetActive(true).SetScale(1.6f);
  Tween::Scale(*MyKey, 1, 0.25f).Eased(Ease::OutBack);
  Effects::Sparkle(key.Position(), Color::Hex(0xffd23f));
  key.Destroy();
  Award(PrisonGameController::kPickUpPoints);
  PlaySound(PickUpSound, 0.8f);
}

// Also used on delivery: either way the carried key is gone, and its side gets a new one. The name
// that TakeKey copied tells which side.
void PrisonPlayer::DropKey() {
  if (!IsHaveKey) return;
  IsHaveKey = false;
  MyKey->SetActive(false);
  if (MyKey->Name() == PrisonTags::kLeftKey) KeySpawner->LeftSpawn();
  if (MyKey->Name() == PrisonTags::kRightKey) KeySpawner->RightSpawn();
  KeySpawner->PlaySound();
}

void PrisonPlayer::KnockedDown() {
  DropKey();
  ShakeCamera(0.15f);
  Knocks->PrisonHit();
}

void PrisonPlayer::Deliver() {
  DropKey();
  Award(PrisonGameController::kDeliveryPoints);
  Door->AddKeyPoints();
  if (Owner != Seat::Red) Controller().IsFall = true;
}

void PrisonPlayer::Escape() {
  // Clears the key without DropKey, so no new one is laid as the round ends.
  IsHaveKey = false;
  MyKey->SetActive(false);
  MyCollider->SetEnabled(false);
  // Makes OnTriggerEnter ignore further contacts, so an escape counts once.
  IsOut = true;
  // Has to come before GameOver, since AddScore refuses points after it. Two keys and an escape
  // with no losses make 2 * (25 + 250) + 1000 = 1550.
  Award(PrisonGameController::kEscapePoints);
  Effects::Confetti(Self().Position());
  Controller().GameOver();
}

void PrisonPlayer::Award(int points) {
  // MyScore grows only when the controller accepts the points, so the two stay in step.
  if (!Controller().AddScore(Owner, points)) return;
  MyScore += points;
  Effects::RisingScore(Self().Position() + Vec2(0, 1.5f), points, Owner);
}

void PrisonPlayer::StopAgent() {
  if (!PathScript) return;
  PathScript->Stop();
  PathScript->SetEnabled(false);
}

// Whoever lies knocked down at the end stays down, rather than getting up back in the cell.
void PrisonPlayer::OnRoundOver(bool won) {
  Walker::OnRoundOver(won);
  StopAgent();
  Knocks->CancelCalls();
}

}  // namespace tumbrelin
