#pragma once

#include "minigames/kit/last_standing_controller.h"

namespace tumbrelin {

class ZombieScript1;

/// The graveyard's round. Zombies climb out of holes in waves and hunt the seats; a seat that one touches is out, and
/// comes back as a zombie of its own colour. It starts later than most, and never offers to end the round.
class ZombieGameController : public LastStandingController {
 public:
  // Seconds.
  static constexpr float kPlayStart = 1.5f;
  static constexpr float kFirstHole = 0.85f;  ///< After play starts.
  static constexpr float kWavesAfter = 7.5f;  ///< After the first hole.
  static constexpr float kWaveInterval = 5.5f;
  static constexpr int kWaves = 9;

  ZombieGameController() {
    StartDelay = kPlayStart;
    OffersEndRound = false;
  }

  Builder GroundHole;                       ///< A hole that a zombie climbs out of.
  std::vector<Vec2> SpawnPosition;          ///< Where holes open; the first hole opens at the first.
  std::vector<Ref<ZombieScript1>> Zombies;  ///< Every zombie of the round.

  /// Opens a hole at a place drawn from `SpawnPosition`, while play is running.
  void SpawnAllZombie();
  /// Calls `method` `invokeCount` times: at once, and then every `interval` seconds.
  void InvokeMethod(std::function<void()> method, float interval, int invokeCount);

 protected:
  void OnPlayStarted() override { SpawnFirstZombie(); }
  void OnGameOver(const RoundResult& result) override;

 private:
  void SpawnFirstZombie();
};

}  // namespace tumbrelin
