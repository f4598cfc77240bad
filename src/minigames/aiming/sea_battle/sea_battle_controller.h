#pragma once

#include "minigames/kit/timed_score_controller.h"

namespace tumbrelin {

/// A minute at the shore batteries: sinking a ship of another colour scores a point, sinking one of the seat's own
/// colour costs one. The controls stay up over the result.
class SeaBattleController : public TimedScoreController {
 public:
  static constexpr int kAchievement = 13;
  static constexpr int kAchievementPoints = 150;  ///< Red's, summed over the rounds of one human

  SeaBattleController() { KeepsControlsAtGameOver = true; }

  /// A ball of `shooter`'s has sunk a ship of `ship`'s colour: the points it is worth, or none once the round is over.
  std::optional<int> ShipSunk(Seat shooter, Seat ship);

 private:
  void OnGameOver(const RoundResult& result) override;
};

}  // namespace tumbrelin
