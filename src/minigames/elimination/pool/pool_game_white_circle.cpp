/*
 * Blinks the sprite in a coroutine, three times 0.1 s shown with two gaps between, and ignores
 * calls until that is done.
 */
#include "minigames/elimination/pool/pool_game_white_circle.h"

namespace tumbrelin {

void PoolGameWhiteCircle::PlayAnimation() {
  if (IsActive) return;
  IsActive = true;
  StartRoutine(Blink());
}

Routine PoolGameWhiteCircle::Blink() {
  for (int flash = 0; flash < 3; ++flash) {
    MySprite->SetEnabled(true);
    co_await Wait(kBlink);
    MySprite->SetEnabled(false);
    if (flash < 2) co_await Wait(kBlink);
  }
  IsActive = false;
}

}  // namespace tumbrelin
