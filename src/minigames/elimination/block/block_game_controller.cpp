/*
 * Sets `IsMove` on the tiles when play starts and clears it at game over; steps count regardless,
 * but wear and breaking wait for it.
 */
#include "minigames/elimination/block/block_game_controller.h"

#include "minigames/elimination/block/floor_blocks_script.h"

namespace tumbrelin {

void BlockGameController::OnPlayStarted() { SetFloorLive(true); }

void BlockGameController::OnGameOver(const RoundResult&) { SetFloorLive(false); }

void BlockGameController::SetFloorLive(bool live) {
  for (const Ref<FloorBlocksScript>& tile : FloorScripts) {
    if (tile) tile->IsMove = live;
  }
}

}  // namespace tumbrelin
