#pragma once

#include <vector>

#include "minigames/kit/last_standing_controller.h"

namespace tumbrelin {

/// The round of bombs dropped in waves. The first wave is always `hazard0`; the other groups follow in an order
/// shuffled once a round, over and over, each with a little less warning than the one before.
class BombGameController : public LastStandingController {
 public:
  static constexpr float kShrink = 0.15f;      ///< Seconds less warning with every wave.
  static constexpr float kGroupLinger = 0.5f;  ///< Seconds that a group outlives its lifetime.

  // Set by the scene.
  Builder hazard0;
  std::vector<Builder> Hazards;
  Ref<Object> SpawnPosition;
  float spawnWait{};  ///< Seconds: the next group's lifetime plus `kShrink`.
  float startWait{};  ///< Seconds from the start of play to the first wave.
  float waveWait{};   ///< Seconds between one group's end and the next group.

  /// `Hazards` in this round's order.
  std::vector<const Builder*> someList;
  int HazartCount = 0;  ///< The number of the next wave.
  Ref<Object> Prefab;   ///< The group made last.

 protected:
  void OnSeated() override;
  void OnPlayStarted() override { StartRoutine(Waves()); }
  void OnGameOver(const RoundResult&) override;

 private:
  Routine Waves();
  void SpawnWave();
};

}  // namespace tumbrelin
