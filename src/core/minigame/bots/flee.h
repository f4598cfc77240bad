#pragma once

#include "core/minigame/bots/game_object_sens.h"
#include "core/minigame/bots/steering_basics.h"

namespace tumbrelin {

/// The steering behaviour of running from a threat.
class Flee : public Component {
 public:
  /// In these two games it also switches `IsSMove`: a bot freezes while the threat is within `panicDist`. In the others
  /// a bot that has got away walks back to the middle of the world.
  bool IsSnowGame = false;
  bool IsWitchGame = false;
  float panicDist = 3.5f;
  float maxAcceleration = 10;
  float MoveSpeed = 3;
  Ref<Animator> Anim;  ///< For the snow game.

  /// Call once in each step.
  Vec2 GetSteering(Vec2 threat);
  Vec2 GiveMaxAccel(Vec2 direction) const { return Normalized(direction) * maxAcceleration; }

 private:
  void OnFrame() override { Magnitude = Length(acceleration); }

  float Timer = 0;  ///< Seconds out of the panic distance.
  float Magnitude = 0;
  Vec2 acceleration{0};
};

/// Makes a bot with `SteeringBasics` and `Flee` run from what its sensor finds. A witch with nothing to fear goes for
/// stars.
class FleeUnit : public Component {
 public:
  bool IsWitch = false;
  bool IsWarning = false;           ///< A witch senses a threat.
  Ref<GameObjectSens> CheckTarget;  ///< Empty: the one on its own object.
  Ref<GameObjectSens> CheckTargetSTARS;
  float MoveSpeed = 3;

 private:
  void OnStart() override;
  void OnStep() override;
  void GoForStars();

  Ref<SteeringBasics> steeringBasics;
  Ref<Flee> flee;
};

}  // namespace tumbrelin
