#pragma once

#include <vector>

#include "core/session/seat.h"
#include "engine/engine.h"

namespace tumbrelin {

class BallonScript;

/// Sends the balloons out, three of each seat's colour, brings each popped one back at once somewhere else, and now
/// and then lets a rainbow balloon out: whoever pops it has every balloon in its own colour for a while.
class BallonsController : public Component {
 public:
  static constexpr int kBalloonsOfAColour = 3;
  static constexpr float kFirstBonusWait = 8;                    // seconds from the start of play
  static constexpr int kBonusWaitLeast = 2, kBonusWaitMost = 9;  // seconds from the last one's pop
  static constexpr float kBonusTime = 4;                         // seconds
  static constexpr float kBlinkStep = 0.15f;                     // seconds
  static constexpr int kBlinks = 3;
  static constexpr float kSpawnStray = 0.5f;  ///< Units that a balloon may appear off its point, along both axes.

  /// The balloons are out and moving: set at the start of play, cleared at its end.
  bool IsMove = false;
  std::vector<Vec2> SpawnPos;
  Ref<Object> RespawnObject;               ///< The popped balloon that `SpawnBalloons` brings back.
  Seat PlayerNum = Seat::Red;              ///< Who popped the last rainbow balloon.
  std::vector<Ref<BallonScript>> Ballons;  ///< Every balloon that has been out, filled by the balloons themselves.
  float BonusWait = 0;                     // seconds
  float NeetTime = kFirstBonusWait;        ///< Seconds until the next rainbow balloon.
  bool IsSpawnBonus = false;               ///< A rainbow balloon is out.
  bool IsBonus = false;                    ///< Every balloon wears `PlayerNum`'s colour.
  float BonusTimer = 0;                    // seconds

  void SpawnerActivation();
  void SpawnerDeactivation() { IsMove = false; }

  void FirstSpawn();
  void SpawnBalloons();
  void SpawnBonus();
  void SetBonus();

 private:
  void OnFrame() override;
  Routine ColorReset();
  Vec2 RandomSpawnPoint() const;
  void SpawnSound();

  Timer reset_;
};

}  // namespace tumbrelin
