#pragma once

#include <optional>

#include "core/session/palette.h"
#include "minigames/kit/round_clock.h"
#include "minigames/kit/round_controller.h"

namespace tumbrelin {

/// A team shows the colour of its first seat, which is always in play.
inline Color ColorOf(Team team) { return ColorOf(team == Team::Red ? Seat::Red : Seat::Blue); }

/// The side of the screen at which a team sits, as the sign of x. It follows the side switch.
float SideOf(Team team);

/// A round of Red and Yellow against Blue and Green. A subclass counts with `AddScore` and ends it with `GameOver`,
/// which a clock, if it has one, also calls when the time is up.
class TeamController : public RoundController {
 public:
  std::optional<RoundClock> Clock;
  Ref<Scoreboard> Board;  ///< Red's and Blue's plates stand for their teams. Needed with a clock.

  /// Changes a team's score. False, and nothing happens, once the round is over.
  bool AddScore(Team team, int amount = 1);
  int ScoreOf(Team team) const { return Score[team]; }

  /// Ends the round now, by the scores so far.
  void GameOver() { Finish(TeamResult(Score[Team::Red], Score[Team::Blue], ActivePlayers())); }

  /// Without a clock, each seat's team's score.
  std::optional<PerSeat<float>> Standings() const override;

 protected:
  void EndByOffer() override { GameOver(); }
  /// The board has no teams.
  bool WritesPoints(MatchMode mode) const override {
    return mode == MatchMode::Tournament || mode == MatchMode::Versus;
  }

  void OnCreated() override;
  void OnFrame() override;

 private:
  PerTeam<int> Score{};  ///< Each team's goals or captures: the rules' `RedScore` and `BlueScore`.
};

}  // namespace tumbrelin
