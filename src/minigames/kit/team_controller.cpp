#include "minigames/kit/team_controller.h"

#include "core/minigame/player_switcher.h"

namespace tumbrelin {

float SideOf(Team team) { return (team == Team::Red) == PlayerSwitcher::UseSwitch() ? 1 : -1; }

bool TeamController::AddScore(Team team, int amount) {
  if (IsGameOver()) return false;
  Score[team] += amount;
  return true;
}

void TeamController::OnCreated() {
  if (Clock) Clock->Show(*Board);
}

void TeamController::OnFrame() {
  if (IsStart() && Clock && Clock->Run(*Board)) GameOver();
}

}  // namespace tumbrelin
