#include "minigames/aiming/pie/pie_game_controller.h"

namespace tumbrelin {

void PieGameController::Goal(Team team) {
  // A pie still in flight at the whistle changes nothing.
  if (!AddScore(team)) return;
  Board->ShowScore(team == Team::Red ? Seat::Red : Seat::Blue, ScoreOf(team));
  Tween::Punch(Board->PlateOf(team == Team::Red ? Seat::Red : Seat::Blue), 0.25f);
  // Only a level round keeps the controls.
  KeepsControlsAtGameOver = ScoreOf(Team::Red) == ScoreOf(Team::Blue);
}

}  // namespace tumbrelin
