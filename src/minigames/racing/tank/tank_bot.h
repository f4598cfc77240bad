#pragma once

#include "minigames/racing/tank/tank_player.h"

namespace tumbrelin {

/// Works the button of the tank on its object. It stops when it sees a tank beside it, turns until that is straight
/// ahead, fires and rushes it. Otherwise it fires and drives where the way is clear, and wanders on its timers.
class TankBot : public Component {
 private:
  void OnStart() override;
  void OnFrame() override;

  void Sensors();
  std::optional<RayHit> Look(Vec2 direction) const;
  void Press(float leastSeconds, float mostSeconds);
  void Release();
  void AiButtonClick();
  void WatchHeadway();

  Ref<TankPlayer> tank_;
  LayerMask layerMask = kAllLayers;
  float WaitTime = 0;    // seconds until the next press
  float AImoveTime = 0;  // seconds left of this press
  bool IsButtonUp = true;
  bool IsShoot = true;   ///< The next press may fire.
  bool IsStand = false;  ///< It has seen a tank beside it, and waits for one to come into line.

  Vec2 last_headway_{0};
  float blocked_for_ = 0;   // seconds
  float turning_away_ = 0;  // seconds left
};

}  // namespace tumbrelin
