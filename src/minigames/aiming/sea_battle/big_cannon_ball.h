#pragma once

#include "engine/engine.h"

namespace tumbrelin {

/// A shore gun's shot, of a strength drawn as it leaves. It sinks the first seat's ship that it meets; one that slows
/// to a stop comes down on the water, and a mine shot leaves a mine there.
class BigCannonBall : public Component {
 public:
  static constexpr float kSplashSpeed = 3.5f;  // units a second
  float MinPower = 0, MaxPower = 0;            // units a second as it leaves
  float ForcePower = 0;
  float LifeTime = 3.5f;  // seconds
  float MoveSpeed = 0;
  bool IsMine = false;
  Builder Mine;

 private:
  void OnStart() override;
  void OnStep() override;
  void OnTriggerEnter(const Contact& contact) override;
};

}  // namespace tumbrelin
