#include "minigames/timed/dino/jungle_mover.h"

#include "minigames/kit/round_controller.h"

namespace tumbrelin {

void JungleMover::OnStart() {
  if (!IsLava) CallAfter(LifeTime, [this] { Self().SetActive(false); });
}

void JungleMover::OnFrame() {
  if (RoundController::Current().IsGameOver()) return;
  Self().Move(-Self().Right() * Speed * Time::Delta());
}

}  // namespace tumbrelin
