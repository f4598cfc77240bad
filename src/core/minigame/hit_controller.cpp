/*
 * Swaps the player for a limp figure and back by delayed calls. A hit goes through `KnockDown` and
 * ends in `PlayerActive`, for the prison after a move home. Death cancels what is pending and runs
 * its own chain through `MoveCamera` to `RespawnPlayer`.
 */
#include "core/minigame/hit_controller.h"

#include "engine/audio/audio.h"

namespace tumbrelin {
namespace {

// All in seconds.
constexpr float kMoneyHitTime = 1.5f;
constexpr float kBoardHitTime = 3.5f;
constexpr float kPrisonHitTime = 2.5f;
constexpr float kSpawnEffectTime = 1.5f;
constexpr float kBurialDelay = 2;
constexpr float kRespawnDelay = 1;

void PlaceAt(Object& object, const Object& place) {
  object.SetPosition(place.Position()).SetRotation(place.Rotation());
}

}  // namespace

void HitController::StickmanHit() {
  KnockDown();
  PlaySound(HitSound);
  CallAfter(waitTime, &HitController::PlayerActive);
}

void HitController::StickmanHitMoney() {
  KnockDown();
  PlaySound(CarHitSound);
  CallAfter(IsBoardGame ? kBoardHitTime : kMoneyHitTime, &HitController::PlayerActive);
}

void HitController::PrisonHit() {
  KnockDown();
  CallAfter(kPrisonHitTime, &HitController::PrisonPlayerActive);
}

void HitController::KnockDown() {
  if (!Player) return;
  // Placed before it is shown, so the figure appears where the player stood.
  PlaceAt(*StickmanPrefab, *Player);
  Player->SetActive(false);
  StickmanPrefab->SetActive(true);
}

void HitController::PlayerActive() {
  // The player may be gone by now; the figure is put away all the same.
  if (Player) Player->SetActive(true);
  StickmanPrefab->SetActive(false);
}

void HitController::PrisonPlayerActive() {
  // Moved while still hidden; the rotation is kept.
  if (Player) Player->SetPosition(HomeTransform->Position());
  PlayerActive();
  if (!SpawnAnimation) return;
  SpawnAnimation->SetActive(true);
  CallAfter(kSpawnEffectTime, [this] { SpawnAnimation->SetActive(false); });
}

void HitController::MoveToCemetery() {
  // Or the blow that killed the player would stand it up again on its way there.
  CancelCalls();
  if (Player) Player->SetActive(false);
  StickmanPrefab->SetActive(false);
  CallAfter(kBurialDelay, &HitController::MoveCamera);
}

// Moves the hidden player, not a camera, to the cemetery. It reappears a second later, 3 seconds
// after `MoveToCemetery`.
void HitController::MoveCamera() {
  if (Player) PlaceAt(*Player, *CemeteryTransform);
  CallAfter(kRespawnDelay, &HitController::RespawnPlayer);
}

void HitController::RespawnPlayer() {
  if (Player) Player->SetActive(true);
  RestoreHealth();
}

}  // namespace tumbrelin
