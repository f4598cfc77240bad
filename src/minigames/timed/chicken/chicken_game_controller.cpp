#include "minigames/timed/chicken/chicken_game_controller.h"

namespace tumbrelin {

void ChickenGameController::OnFrame() {
  TimedScoreController::OnFrame();
  // The clock then keeps the seconds that were left.
  if (IsStart() && ChickenCount >= kAllChicks) GameOver();
}

}  // namespace tumbrelin
