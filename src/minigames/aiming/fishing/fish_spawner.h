#pragma once

#include <vector>

#include "engine/engine.h"

namespace tumbrelin {

class FishingGameController;

/// Stocks the pond: a batch of fish a second after the start, a new fish for each one that leaves, and one jellyfish
/// at a time, each crossing from a start point to the destination paired with it.
class FishSpawner : public Component {
 public:
  /// Replacements may come. The scene switches it on, game over off.
  bool IsMove = false;
  Ref<FishingGameController> Controller;
  int StartCount = 0;
  std::vector<Vec2> StartTransform;  ///< Where the first batch is drawn from.
  std::vector<Vec2> FPoints;         ///< Where replacements appear.
  std::vector<Vec2> EndPosition;     ///< The ways out, handed to every fish.
  /// Jellyfish starts and, at the same index, their destinations.
  std::vector<Vec2> JPoints, JellyFinishTransform;
  float StartWait = 8;  ///< Seconds before the first jellyfish; drawn afresh at the start.

  void SpawnFish();
  void JellySpawn();

 private:
  static constexpr float kFirstBatchDelay = 1;  // seconds
  static constexpr int kFirstJelly[] = {3, 5};  // whole seconds

  void OnStart() override;
  Routine StockPond();
  void SpawnFishAt(Vec2 place);
};

}  // namespace tumbrelin
