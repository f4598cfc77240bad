/*
 * Picks launchers at random and takes each through warning, shot and rest by delayed calls. A
 * cycle lasts 2.1 + 0.4 = 2.5 seconds, so with a shorter `SpawnWait` a launcher could be picked
 * while its last cycle still runs.
 */
#include "minigames/timed/colour/skull_rocket.h"

namespace tumbrelin {

void SkullRocket::ActivateBlock() {
  AnimationObject->SetActive(true);
  PlaySound("colour/warn", 0.5f);
  CallAfter(kWarning, &SkullRocket::SpawnRocket);
}

void SkullRocket::SpawnRocket() {
  ShootAnimationObject->SetActive(true);
  PlaySound(Random().Pick({"colour/shot1", "colour/shot2"}), 0.8f);
  Scene::Current().Spawn(Rocket, SpawnTransform->Position(), SpawnTransform->Rotation());
  Tween::Punch(Self(), 0.2f, 0.3f);
  CallAfter(kShowShot, &SkullRocket::DeactivateAnimation);
}

void SkullRocket::DeactivateAnimation() {
  AnimationObject->SetActive(false);
  ShootAnimationObject->SetActive(false);
}

void ColorGameSpawner::OnStart() {
  // Empty references go first, since Fire uses its pick unchecked and needs at least one launcher
  // to draw from.
  std::erase_if(SkullRocketScript, [](const Ref<SkullRocket>& launcher) { return !launcher; });
  if (!SkullRocketScript.empty()) StartRoutine(Fire());
}

Routine ColorGameSpawner::Fire() {
  float wait = Random().Float(FirstWait.x, FirstWait.y);
  while (true) {
    co_await Wait(wait);
    Random().Pick(SkullRocketScript)->ActivateBlock();
    wait = Random().Float(SpawnWait.x, SpawnWait.y);
  }
}

}  // namespace tumbrelin
