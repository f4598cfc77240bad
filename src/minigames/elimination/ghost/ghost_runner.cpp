/*
 * Gathers the active ghosts' positions, then flees from them or, when nothing pushes it away,
 * roams.
 */
#include "minigames/elimination/ghost/ghost_runner.h"

#include "minigames/elimination/ghost/ghost_ai_player.h"
#include "minigames/elimination/ghost/ghost_game_controller.h"

namespace tumbrelin {

void GhostRunner::Think() {
  std::vector<Vec2> ghosts;
  for (const Ref<GhostAiPlayer>& ghost : RoundController::Current<GhostGameController>().Ghosts) {
    if (ghost && ghost->Self().IsActive()) ghosts.push_back(ghost->Self().Position());
  }
  const Vec2 away = AwayFrom(ghosts, FleeSight, Field, FenceMargin);
  if (away == Vec2(0)) return Roam();
  const float played = Time::SinceSceneStart() - RoundController::Current().StartDelay;
  // With a Tiring of 0.005 and a LeastPace of 0.6, the factor is 0.8 after 40 seconds and stops
  // falling at 80.
  Walk(Normalized(away) * FleePace * std::max(LeastPace, 1 - Tiring * played));
}

}  // namespace tumbrelin
