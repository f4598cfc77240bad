/*
 * Keeps the seats' scores and starts and stops what else moves in the yard. Players add points
 * through AddScore while the round runs, and the escaping one ends it with GameOver, which ranks
 * the seats by those same scores.
 */
#include "minigames/timed/prison/prison_game_controller.h"

#include "core/session/achievement_gate.h"
#include "minigames/timed/prison/key_spawner_script.h"
#include "minigames/timed/prison/police_robot_script.h"
#include "minigames/timed/prison/prison_gate_script.h"

namespace tumbrelin {

bool PrisonGameController::AddScore(Seat seat, int amount) {
  // Points must therefore be added before GameOver is called, as PrisonPlayer::Escape does.
  if (IsGameOver()) return false;
  ColorCount[seat] += amount;
  return true;
}

void PrisonGameController::OnPlayStarted() {
  // Opens only the first SeatCount() gates; the others are left as they are.
  for (int seat = 0; seat < SeatCount(); ++seat) Gates[kSeats[seat]]->OpenGate();
  KeySpawner->Firstspawn(true, true, true);
  KeySpawner->PlaySound();
}

void PrisonGameController::OnGameOver(const RoundResult& result) {
  if (result.IsWinner(Seat::Red) && !IsFall) Achievements::UnlockSolo(kAchievement);
  for (const Ref<PoliceRobotScript>& robot : Robots) robot->StopPatrol();
}

std::optional<PerSeat<float>> PrisonGameController::Standings() const {
  PerSeat<float> standings{};
  for (Seat seat : kSeats) standings[seat] = static_cast<float>(ColorCount[seat]);
  return standings;
}

}  // namespace tumbrelin
