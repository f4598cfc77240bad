#pragma once

#include <vector>

#include "minigames/kit/round_controller.h"

namespace tumbrelin {

class MazeChest;

/// The treasure maze: no clock, the first to the treasure wins a quick game, and a series ends when all but one have
/// got there, in the order that they did.
class MazeGameController : public RoundController {
 public:
  static constexpr int kAchievement = 44;
  static constexpr int kWinsInARow = 5;

  std::vector<Ref<Object>> Waypoints;  ///< The maze's, from its `MazePointsScript`.
  Ref<MazeChest> Chest;

  /// The maze to show this time, drawn among `count`: never the one of the last game, nor the first one the first
  /// time. It is remembered for the next game.
  static int SetMaze(int count);

  /// Records that a seat has reached the treasure. False, and nothing happens, if it already has or the round is over.
  bool AddName(Seat seat);
  /// The seats that have got there, first first.
  const std::vector<Seat>& Names() const { return names_; }

 private:
  void OnGameOver(const RoundResult& result) override;
  void IGameOver();

  std::vector<Seat> names_;
};

/// Hands its maze's waypoints to the controller.
class MazePointsScript : public Component {
 public:
  std::vector<Ref<Object>> MyPoints;

 private:
  void OnStart() override { RoundController::Current<MazeGameController>().Waypoints = MyPoints; }
};

}  // namespace tumbrelin
