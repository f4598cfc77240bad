#pragma once

#include "minigames/kit/team_controller.h"
#include "minigames/racing/tank/tank_player.h"

namespace tumbrelin {

/// Capture the flag: the first team to bring the other's flag to its own base wins.
class FlagGameController : public TeamController {
 public:
  PerTeam<Ref<Object>> Flag;  ///< Each team's own, at its stand.

  /// The flag that the tank's team is after goes back to its stand, whether or not this tank had it.
  void TankDestroyed(TankPlayer& tank);
  void FlagCaptured(TankPlayer& tank);

  /// How often each seat's team has taken the other's flag.
  std::optional<PerSeat<float>> Standings() const override;

 private:
  bool Holds(Team team) const { return Flag[Other(team)] && !Flag[Other(team)]->IsActiveSelf(); }
  void OnFrame() override;
  /// A team that holds the other's flag when the round is ended early wins it.
  void EndByOffer() override;
  // Only a versus series counts a capture, and its standings know a team by its first seat: those two alone are
  // written.
  bool WritesPoints(MatchMode) const override { return false; }
  void OnGameOver(const RoundResult& result) override;

  PerTeam<int> taken_{};
  PerTeam<bool> held_{};
};

}  // namespace tumbrelin
