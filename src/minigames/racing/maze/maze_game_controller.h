#pragma once

#include <vector>

#include "minigames/kit/finishing_order_controller.h"

namespace tumbrelin {

class MazeChest;

/// The treasure maze: no clock, the first to the treasure wins a quick game, and a series ends when all but one have
/// got there, in the order that they did.
class MazeGameController : public FinishingOrderController {
 public:
  static constexpr int kAchievement = 44;
  static constexpr int kWinsInARow = 5;

  std::vector<Ref<Object>> Waypoints;  ///< The maze's, from its `MazePointsScript`.
  Ref<MazeChest> Chest;

  /// The maze to show this time, drawn among `count`: never the one of the last game, nor the first one the first
  /// time. It is remembered for the next game.
  static int SetMaze(int count);

 private:
  /// Nearer the treasure ranks higher; the maze has no steps on the way.
  float ProgressOf(Seat seat) const override;
  /// A seat has reached the treasure.
  void OnArrival(Seat) override;
  void OnGameOver(const RoundResult& result) override;
};

}  // namespace tumbrelin
