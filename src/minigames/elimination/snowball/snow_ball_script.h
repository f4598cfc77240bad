#pragma once

#include "engine/engine.h"

namespace tumbrelin {

/// A thrown snowball. It flies straight on, named for its thrower, and knocks back the first other player it strikes;
/// it breaks on another ball, and slides on over the rim of the ice, shrinking, until it sinks.
class SnowBallScript : public Component {
 public:
  static constexpr float kSinkTime = 2;        // seconds after it leaves the ice
  static constexpr float kSlideFaster = 1.3f;  ///< On the water, after the rim.
  static constexpr float kLongest = 8;         // seconds: it always meets the rim well before

  float ForcePower{};       // units a second, set by the scene
  float JumpPower = 0;      ///< The push that it gives, negative: away from the ball.
  float NewScale = 0.001f;  ///< Lost in each frame after the rim.
  bool IsGrounded = false;
  Ref<Object> Picture;  ///< Rolls as it flies.

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnTriggerEnter(const Contact& contact) override;

  void Break();
};

}  // namespace tumbrelin
