/*
 * Sets only the active seats' cooks walking; the other tables stay closed.
 */
#include "minigames/timed/kitchen/kitchen_game_controller.h"

#include "minigames/timed/kitchen/cooking_table_script.h"

namespace tumbrelin {

void KitchenGameController::OnSeated() {
  for (Seat seat : ActivePlayers()) CookScript[seat]->IsCanMove = true;
}

}  // namespace tumbrelin
