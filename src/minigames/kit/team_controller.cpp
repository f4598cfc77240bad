/*
 * Keeps the two teams' scores until the round is over, and ends it when the clock, if there is
 * one, runs out.
 */
#include "minigames/kit/team_controller.h"

#include "core/minigame/player_switcher.h"

namespace tumbrelin {

float SideOf(Team team) { return (team == Team::Red) == PlayerSwitcher::UseSwitch() ? 1 : -1; }

bool TeamController::AddScore(Team team, int amount) {
  if (IsGameOver()) return false;
  Score[team] += amount;
  return true;
}

std::optional<PerSeat<float>> TeamController::Standings() const {
  // Without standings StandstillWatch makes no offer, so a clocked round is left to its clock.
  if (Clock) return std::nullopt;
  PerSeat<float> standings{};
  for (Seat seat : kSeats) standings[seat] = static_cast<float>(Score[TeamOf(seat)]);
  return standings;
}

void TeamController::OnCreated() {
  if (Clock) Clock->Show(*Board);
}

void TeamController::OnFrame() {
  if (IsStart() && Clock && Clock->Run(*Board)) GameOver();
}

}  // namespace tumbrelin
