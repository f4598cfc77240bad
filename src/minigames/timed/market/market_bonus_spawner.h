#pragma once

#include <vector>

#include "engine/engine.h"

namespace tumbrelin {

/// Lays a bonus now and then on one of its points, one at a time.
class MarketBonusSpawner : public Component {
 public:
  static constexpr int kFirstLeast = 5, kFirstMost = 14;  // whole seconds after the scene starts
  static constexpr int kNextLeast = 8, kNextMost = 14;    // whole seconds after a bonus has gone

  std::vector<Vec2> SpawnTransform;
  bool IsSpawn = false;  ///< A bonus is on its way.

  void SpawnBonus();
  /// A bonus has gone: the next follows in a while, unless one is on its way already.
  void PreSpawn();

 private:
  void OnStart() override;
};

}  // namespace tumbrelin
