#pragma once

#include <functional>

#include "engine/engine.h"

namespace tumbrelin {

/// The whole seconds left on a fuse, over the holder's head, while play runs: it jumps at each new second and turns
/// red near the end.
class FuseCountdown : public Component {
 public:
  static constexpr int kUrgent = 3;  ///< Seconds left from which it is red.

  std::function<float()> SecondsLeft;
  Ref<Text> Label;

 private:
  void OnEnabled() override { shown_ = -1; }
  void OnFrame() override;

  int shown_ = -1;
};

/// The burning of a fuse held by the controller: `BurnFrame` takes a frame off `left` and ticks every `tickEvery`
/// seconds, each tick a little higher. True once nothing is left.
struct FuseTicks {
  float tickEvery;  // seconds
  float pitchStep;  ///< Added to the pitch at each tick.
  float volume;

  bool BurnFrame(float& left, float& sinceTick, float& pitch) const;
};

/// Adds one over a player, under `parent`, shown with it.
Object& AddFuseCountdown(Object& parent, Vec2 position, std::function<float()> secondsLeft);

}  // namespace tumbrelin
