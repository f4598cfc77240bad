#pragma once

#include "core/minigame/bots/game_object_sens.h"
#include "engine/engine.h"

namespace tumbrelin {

/// A gun on the shore. It turns to the nearest ship while its countdown runs, shows a burning fuse in the last second,
/// and fires half a second after the countdown is out and a ship is in sight: a ball, or a ball that leaves a mine.
/// It takes no notice of the round.
class CannonScript : public Component {
 public:
  static constexpr float kFirstWait[] = {4, 7.5f};  // seconds, the bounds of the first countdown
  static constexpr float kNextWait[] = {3.5f, 7.5f};
  static constexpr float kFuse = 1;           // seconds before the shot
  static constexpr float kShootDelay = 0.5f;  // seconds from the end of the countdown
  static constexpr float kTurnRate = 4.1f;    ///< The part of the angle to the ship closed in a second.

  bool IsSMove = false;  ///< The countdown runs.
  float ShootTimer = 0;
  bool IsActive = false;  ///< The fuse is shown.
  bool IsReady = false;   ///< A shot is on its way.
  Ref<Object> Dinamite;   ///< The fuse, and the line of fire under it.
  Ref<GameObjectSens> CheckTarget;
  Ref<Object> Puck;
  Ref<Object> Balltransform;  ///< The muzzle.
  Builder CannonBall, CannonMine;
  Ref<Animator> Anim;

 private:
  void OnStart() override;
  void OnFrame() override;
  void Shoot();
};

}  // namespace tumbrelin
