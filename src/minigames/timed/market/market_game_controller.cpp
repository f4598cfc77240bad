/*
 * Credits paid products to the cashier's team, refreshes that team's total on the board and halts
 * the belts' spawner at the end.
 */
#include "minigames/timed/market/market_game_controller.h"

#include "minigames/timed/market/market_spawner.h"

namespace tumbrelin {

// The flag for a level score is worked out anew with each payment, so it is ready before the round
// ends: 5 to 5 gives true, 6 to 5 false.
bool MarketGameController::Pay(Team team, int products) {
  if (!AddScore(team, products)) return false;
  team == Team::Red ? RedGoal() : BlueGoal();
  // A level round ends with the controls still shown.
  KeepsControlsAtGameOver = ScoreOf(Team::Red) == ScoreOf(Team::Blue);
  return true;
}

void MarketGameController::ShowTotal(Team team) {
  Board->ShowScore(team == Team::Red ? Seat::Red : Seat::Blue, ScoreOf(team));
}

void MarketGameController::OnGameOver(const RoundResult&) { Spawner->IsMove = false; }

}  // namespace tumbrelin
