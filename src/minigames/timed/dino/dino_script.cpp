#include "minigames/timed/dino/dino_script.h"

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
  if (RoundController::Current().IsGameOver()) return;
  PlaySound(DinoRunSound, kStompVolume);
  CallAfter(kStompEvery, &DinoScript::PlayRunSound);
}

void DinoScript::PlayDinoSound() {
  if (RoundController::Current().IsGameOver()) return;
  PlaySound(RandomLook().Pick(DinoSound), kRoarVolume);
  CallAfter(RandomLook().Float(kRoarLeast, kRoarMost), &DinoScript::PlayDinoSound);
}

}  // namespace tumbrelin
