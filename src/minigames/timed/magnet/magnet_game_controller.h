#pragma once

#include "minigames/kit/timed_score_controller.h"

namespace tumbrelin {

/// Fifty seconds of carrying balls home with a magnet. Eighteen pieces lie on the field when play starts, and a batch
/// more comes whenever few are left; the goals of the seats that nobody plays are shut.
class MagnetGameController : public TimedScoreController {
 public:
  static constexpr int kFirstPieces = 18;
  static constexpr int kRefillAtMost = 9;  ///< Pieces left at which a refill is on its way.
  static constexpr int kBatchLeast = 5, kBatchMost = 9;
  static constexpr int kRefillWaitLeast = 3, kRefillWaitMost = 7;  // whole seconds
  // Of a draw from 1 to 100: from here on a gold ball, and from here on a bomb.
  static constexpr int kGoldFrom = 75, kBombFrom = 88;

  int BallsCount = kFirstPieces;  ///< Pieces in play.
  std::vector<Vec2> SpawnPos;     ///< The first spawn takes the points from the second on; refills any.
  bool Spawner = false;           ///< Refilling is allowed.
  int SpawnPosition = 0;
  float SpawnTimer = 0, NeedTimer = 0;  // seconds
  int SpawnCount = 0;
  PerSeat<Ref<Object>> CloseDoors;    ///< The gates, which shut the goals of the seats out of play.
  PerSeat<Ref<Object>> PlayerLights;  ///< The lamps of the seats in play.

  void FirstSpawn();

 private:
  void OnCreated() override;
  void OnSeated() override;
  void OnPlayStarted() override { FirstSpawn(); }
  void OnFrame() override;
  void OnGameOver(const RoundResult&) override { Spawner = false; }
  void Refill();
  /// A piece of the kind that a draw from 1 to 100 gives.
  void Spawn(Vec2 place, int draw);
  void DrawNeedTimer();
};

}  // namespace tumbrelin
