#pragma once

#include "core/session/palette.h"
#include "minigames/kit/round_controller.h"

namespace tumbrelin {

/// A team shows the colour of its first seat, which is always in play.
inline Color ColorOf(Team team) { return ColorOf(team == Team::Red ? Seat::Red : Seat::Blue); }

/// The side of the screen at which a team sits, as the sign of x. It follows the side switch.
float SideOf(Team team);

/// A round of Red and Yellow against Blue and Green. A subclass counts with `AddScore` and ends it with `GameOver`.
class TeamController : public RoundController {
 public:
  /// Changes a team's score. False, and nothing happens, once the round is over.
  bool AddScore(Team team, int amount = 1);
  int ScoreOf(Team team) const { return team == Team::Red ? RedScore : BlueScore; }

  /// Ends the round now, by the scores so far.
  void GameOver() { Finish(TeamResult(RedScore, BlueScore, ActivePlayers())); }

 protected:
  /// The board has no teams.
  bool WritesPoints(MatchMode mode) const override {
    return mode == MatchMode::Tournament || mode == MatchMode::Versus;
  }

 private:
  int RedScore = 0, BlueScore = 0;
};

}  // namespace tumbrelin
