#pragma once

#include "core/figure/figure.h"
#include "core/minigame/bots/boundary.h"
#include "core/minigame/bots/game_object_sens.h"
#include "core/session/seat.h"

namespace tumbrelin {

/// The keeper of a goal on the first pitch. It slides along its goal line level with the nearest ball, catches a loose
/// ball or a dribbler's that touches it, holds it a moment and kicks it back into the field. Its object is tagged
/// "Rocket".
class GoalkeeperScript : public Component {
 public:
  static constexpr float kHoldLeast = 0.2f, kHoldMost = 2.5f;  // seconds
  static constexpr float kKickTime = 0.3f;                     // seconds

  Team Defends = Team::Red;  ///< Whose goal it keeps.
  bool IsMove = true;
  float Speed{};            // units a second, at most; set by the scene
  Boundary playerBoundary;  ///< Where it may stand.
  Ref<Object> MyBall;       ///< Its carried ball, which only shows.
  Ref<Figure> Look;

  bool IsGoalTime = false;  ///< A goal has just gone in: it drops the ball and catches none.
  bool IsHaveBall = false;
  bool KickAnimation = false;
  float BallTimer = 0, NeedTimer = 0;  // seconds held, and to hold before the kick
  float KickAngle = 0;                 ///< Degrees: where the next kick goes.

  /// Catches the ball. False, and nothing happens, in goal time or if it has one.
  bool SetBall();
  void KickTheBall();

  /// The way into the field from its goal.
  Vec2 Outwards() const;

 private:
  void OnCreated() override;
  void OnStep() override;
  void OnFrame() override;

  Ref<GameObjectSens> sensor_;
};

}  // namespace tumbrelin
