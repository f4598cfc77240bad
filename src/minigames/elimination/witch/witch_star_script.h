#pragma once

#include "engine/engine.h"

namespace tumbrelin {

class StarSpawner;

/// A star on a spawn point. It goes when a witch picks it up or when its time is over, and its point is then free for
/// the next.
class WitchStarScript : public Component {
 public:
  static constexpr float kShortestLife = 8.5f, kLongestLife = 10.5f;  // seconds
  static constexpr std::string_view kSpawnerName = "StarSpawner";

  std::string PointName;
  float LifeTime = 7.5f;
  std::function<void(Vec2)> StarEffect;  ///< The burst where it goes; set by the scene.

  /// Once only: a star that is picked up and runs out in the same frame frees its point and calls the next star once.
  void RemoveStar();
  bool IsGone() const { return gone_; }

 private:
  void OnStart() override;

  Ref<StarSpawner> Spawner;
  bool gone_ = false;
};

}  // namespace tumbrelin
