#pragma once

#include <vector>

#include "minigames/kit/round_controller.h"

namespace tumbrelin {

class KeySpawnerScript;
class PoliceRobotScript;
class PrisonGateScript;

/// A jailbreak with no clock: the round ends when the first prisoner walks out of its cell's open door, and the seats
/// are then placed by their scores. Play opens the gates of the seats in play and lays the first keys; a solo Red who
/// comes first before any rival has delivered a key earns an achievement.
class PrisonGameController : public RoundController {
 public:
  static constexpr int kAchievement = 42;
  // Points.
  static constexpr int kPickUpPoints = 25, kDeliveryPoints = 250, kEscapePoints = 1000;

  Ref<KeySpawnerScript> KeySpawner;
  std::vector<Ref<PoliceRobotScript>> Robots;  ///< The police, who stop at game over.
  PerSeat<Ref<PrisonGateScript>> Gates;        ///< Each seat's cell gate.
  bool IsFall = false;                         ///< A seat other than Red has delivered a key.

  /// Adds to a seat's score. False, and nothing happens, once the round is over.
  bool AddScore(Seat seat, int amount);
  int ScoreOf(Seat seat) const { return ColorCount[seat]; }
  /// The scores.
  std::optional<PerSeat<float>> Standings() const override;

  /// Ends the round now: called by the prisoner who escapes.
  void GameOver() { Finish(ScoreResult(ColorCount, ActivePlayers())); }

 private:
  void OnPlayStarted() override;
  void OnGameOver(const RoundResult& result) override;

  PerSeat<int> ColorCount{};
};

}  // namespace tumbrelin
