#include "minigames/kit/team_controller.h"

#include "core/minigame/player_switcher.h"

namespace tumbrelin {

float SideOf(Team team) { return (team == Team::Red) == PlayerSwitcher::UseSwitch() ? 1 : -1; }

bool TeamController::AddScore(Team team, int amount) {
  if (IsGameOver()) return false;
  (team == Team::Red ? RedScore : BlueScore) += amount;
  return true;
}

}  // namespace tumbrelin
