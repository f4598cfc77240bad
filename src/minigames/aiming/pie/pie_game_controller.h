#pragma once

#include "minigames/kit/team_controller.h"

namespace tumbrelin {

/// A minute of pie throwing, Red and Yellow against Blue and Green: every hit on a seat is a point for the team that
/// did not take it, whoever threw. The team with more points wins, and each of its seats in play gets 3 in a series or
/// versus, even one whose team-mate's seat is empty. A level round keeps the controls on.
class PieGameController : public TeamController {
 public:
  PieGameController() { KeepsControlsAtGameOver = true; }

  static constexpr int kAchievement = 23;
  static constexpr int kAchievementHits = 100;  ///< Solo Red's hits on the other team, over all rounds.

  /// A point for Red's team, and one for Blue's. Nothing happens once the round is over.
  void RedGoal() { Goal(Team::Red); }
  void BlueGoal() { Goal(Team::Blue); }

 private:
  void Goal(Team team);
};

}  // namespace tumbrelin
