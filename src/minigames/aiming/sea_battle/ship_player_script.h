#pragma once

#include "core/figure/figure.h"
#include "core/figure/figure_clips.h"
#include "core/minigame/bots/steering_basics.h"
#include "minigames/kit/seat_player.h"

namespace tumbrelin {

/// A seat's ship on the open sea. A human pushes it with the stick, which it turns to follow, but only while it is
/// slow enough; a bot's steering sails it. A shot or a mine that meets it sinks it, and its seat is out.
class ShipPlayerScript : public SeatPlayer {
 public:
  static constexpr float kMostPushedSpeed = 3;  // units a second, above which the stick does not push
  static constexpr float kTurnRate = 5;         ///< The part of the angle to the stick closed in a second.
  static constexpr float kMotorEvery = 1.5f;    // seconds of steering

  float speed = 0;      ///< The push of a full stick, a force.
  float MoveSpeed = 0;  ///< Its speed in the last frame in which it was pushed.
  float SoundTimer = 0;
  Ref<Animator> Anim;
  Ref<SteeringBasics> Steering;  ///< A bot's.
  Ref<Figure> Captain;
  /// What is left where it sinks.
  Builder Boat;

  /// Sinks it.
  void DestroyPlayer();

 private:
  void OnFrame() override;
  void OnRoundOver(bool won) override;
  void Motor();
};

}  // namespace tumbrelin
