/*
 * Keeps the state and score of capture the flag. A flag counts as held while its object is
 * inactive: TankDestroyed ends that by making it active again, and OnFrame compares it with the
 * frame before to count takings for Standings.
 */
#include "minigames/racing/tank/flag_game_controller.h"

#include "core/session/keys.h"
#include "minigames/kit/effects.h"

namespace tumbrelin {

void FlagGameController::TankDestroyed(TankPlayer& tank) {
  Object& flag = *Flag[Other(TeamOf(tank.Owner))];
  // An active flag is not being carried, so there is nothing to bring back.
  if (flag.IsActiveSelf()) return;
  flag.SetActive(true);
  Effects::Poof(flag.Position());
  PlaySound("fx/poof");
}

void FlagGameController::FlagCaptured(TankPlayer& tank) {
  if (AddScore(TeamOf(tank.Owner))) GameOver();
}

std::optional<PerSeat<float>> FlagGameController::Standings() const {
  PerSeat<float> standings{};
  for (Seat seat : kSeats) standings[seat] = static_cast<float>(taken_[TeamOf(seat)]);
  return standings;
}

void FlagGameController::OnFrame() {
  TeamController::OnFrame();
  for (Team team : {Team::Red, Team::Blue}) {
    // Only the change from not held to held counts, so a flag carried for 100 frames is one
    // taking.
    if (Holds(team) && !held_[team]) ++taken_[team];
    held_[team] = Holds(team);
  }
}

void FlagGameController::EndByOffer() {
  for (Team team : {Team::Red, Team::Blue}) {
    // When both teams hold a flag, neither scores.
    if (Holds(team) && !Holds(Other(team))) AddScore(team);
  }
  GameOver();
}

void FlagGameController::OnGameOver(const RoundResult& result) {
  if (CurrentMode() != MatchMode::Versus) return;
  for (Seat seat : {Seat::Red, Seat::Blue}) Prefs::Set(Keys::NewCount(seat), result.points[seat]);
}

}  // namespace tumbrelin
