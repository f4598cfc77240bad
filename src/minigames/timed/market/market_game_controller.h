#pragma once

#include "minigames/kit/team_controller.h"

namespace tumbrelin {

class MarketSpawner;

/// A minute of shopping, Red and Yellow against Blue and Green: each team's total is what has been paid at its
/// cashier, by whichever cart. The belts stop with the round.
class MarketGameController : public TeamController {
 public:
  MarketGameController() { KeepsControlsAtGameOver = true; }

  Ref<MarketSpawner> Spawner;  ///< The belts' spawner: the rules' `MarketSpawner`.

  /// Products paid at a team's cashier. False, and nothing happens, once the round is over.
  bool Pay(Team team, int products);
  void RedGoal() { ShowTotal(Team::Red); }
  void BlueGoal() { ShowTotal(Team::Blue); }

 private:
  void OnGameOver(const RoundResult& result) override;
  void ShowTotal(Team team);
};

}  // namespace tumbrelin
