/*
 * Starts what waits for play: the maze, the first ghost and the torches. The torches light at 0.7
 * seconds, just ahead of the ghost at 0.85.
 */
#include "minigames/elimination/ghost/ghost_game_controller.h"

#include "minigames/elimination/ghost/maze_controller.h"

namespace tumbrelin {

void GhostGameController::OnPlayStarted() {
  if (MazeController) {
    MazeController->IsStart = true;
    MazeController->StartGame();
  }
  CallAfter(kGhostOn, [this] {
    // Checked when the delay ends, since the object may be gone by then.
    if (!GhostObject.empty() && GhostObject.front()) GhostObject.front()->SetActive(true);
  });
  if (IsTorch) {
    CallAfter(kLightOn, [this] {
      for (const Ref<Object>& torch : TorchArray) {
        if (torch) torch->SetActive(true);
      }
      PlaySound("ghost/torches", 0.6f);
    });
  }
}

void GhostGameController::OnGameOver(const RoundResult&) {
  if (MazeController) MazeController->IsStart = false;
}

}  // namespace tumbrelin
