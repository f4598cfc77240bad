/*
 * Keeps two separate chains of delayed calls going, one for the steps and one for the roars, in
 * which each call books the next until the round is over.
 */
#include "minigames/timed/dino/dino_script.h"

#include "core/minigame/game_camera.h"
#include "minigames/kit/round_controller.h"

namespace tumbrelin {
namespace {

constexpr float kStompVolume = 0.5f, kRoarVolume = 0.8f;

}  // namespace

void DinoScript::OnStart() {
  CallAfter(kRunDelay, &DinoScript::PlayRunSound);
  CallAfter(kVoiceDelay, &DinoScript::PlayDinoSound);
}

void DinoScript::PlayRunSound() {
  // Checked before the sound, so a call already booked when the round ends stays silent.
  if (RoundController::Current().IsGameOver()) return;
  PlaySound(DinoRunSound, kStompVolume);
  CallAfter(kStompEvery, &DinoScript::PlayRunSound);
}

void DinoScript::PlayDinoSound() {
  if (RoundController::Current().IsGameOver()) return;
  PlaySound(RandomLook().Pick(DinoSound), kRoarVolume);
  Tween::Punch(*Head, {0.12f, 0.18f}, 0.7f);
  ShakeCamera(0.2f);
  CallAfter(RandomLook().Float(kRoarLeast, kRoarMost), &DinoScript::PlayDinoSound);
}

}  // namespace tumbrelin
