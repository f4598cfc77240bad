/*
 * Picks the maze, ranks the seats by nearness to the treasure, opens the chest on arrival and
 * keeps count of a winning streak.
 */
#include "minigames/racing/maze/maze_game_controller.h"

#include <algorithm>

#include "core/session/achievement_gate.h"
#include "core/session/keys.h"
#include "minigames/racing/maze/maze_chest.h"

namespace tumbrelin {

int MazeGameController::SetMaze(int count) {
  const int last = Prefs::Get(Keys::kLastMaze);
  int maze = last;
  // With a single maze there is nothing else to choose.
  while (maze == last && count > 1) maze = Random().Int(0, count - 1);
  // Matters when the loop was skipped: with one maze and a stored 2, the result is 0.
  maze = std::clamp(maze, 0, count - 1);
  Prefs::Set(Keys::kLastMaze, maze);
  return maze;
}

float MazeGameController::ProgressOf(Seat seat) const {
  if (!Player[seat] || !Chest) return 0;
  // Gives 1 at the treasure and 0.25 at 3 units, measured straight through the walls.
  return 1 / (1 + Distance(Player[seat]->Self().Position(), Chest->Self().Position()));
}

void MazeGameController::OnArrival(Seat) {
  PlaySound("ui/cash", 0.8f);
  if (Chest) Chest->Open();
}

void MazeGameController::OnGameOver(const RoundResult& result) {
  if (CurrentMode() != MatchMode::Quick || !Achievements::IsOpenToSolo(kAchievement)) return;
  if (result.IsWinner(Seat::Red)) {
    Achievements::CountSolo(kAchievement, Keys::kTreasureAchiv, kWinsInARow);
  } else {
    // Any other result breaks the streak.
    Prefs::Set(Keys::kTreasureAchiv, 0);
  }
}

}  // namespace tumbrelin
