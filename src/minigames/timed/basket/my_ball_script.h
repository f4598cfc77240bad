#pragma once

#include "engine/engine.h"

namespace tumbrelin {

/// The ball that a player dribbles: it bounces every two thirds of a second, and can be stolen only once its collider
/// is on, a moment after it was shown.
class MyBallScript : public Component {
 public:
  static constexpr float kBounce = 0.6666f;   // seconds between bounces
  static constexpr float kHigh = 0.3f;        ///< Seconds into a bounce at which it is up at the hand.
  static constexpr float kSpin = 180;         // degrees a second
  static constexpr float kShownGuard = 0.3f;  // seconds after it is shown before it can be stolen

  Ref<Collider> Col;
  Ref<Object> BallImg;
  Vec2 SmallScale{0};  ///< On the ground.
  Vec2 BigScale{0};    ///< Up at the hand.
  std::string Ball1, Ball2;

  float Hittimer = 0;
  int SizaCount = 1;
  /// Seconds after the next showing before it can be stolen; it goes back to `kShownGuard` once used.
  float Guard = kShownGuard;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;
  void ColActive() { Col->SetEnabled(true); }

  Timer col_active_;
};

}  // namespace tumbrelin
