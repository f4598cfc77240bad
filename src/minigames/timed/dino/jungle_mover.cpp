/*
 * Slides a piece along each frame and, unless it is lava, switches it off rather than destroying
 * it when its time is up.
 */
#include "minigames/timed/dino/jungle_mover.h"

namespace tumbrelin {

void JungleMover::OnStart() {
  controller_ = RoundController::Current();
  if (!IsLava) CallAfter(LifeTime, [this] { Self().SetActive(false); });
}

void JungleMover::OnFrame() {
  if (controller_->IsGameOver()) return;
  Self().Move(-Self().Right() * Speed * Time::Delta());
}

}  // namespace tumbrelin
