#pragma once

#include "core/minigame/bots/boundary.h"
#include "core/minigame/bots/game_object_sens.h"
#include "minigames/kit/seat_player.h"

namespace tumbrelin {

/// A seat's bumper, a little car that slides along a rail across the mouth of its goal. A human's button sends it one
/// way and then back the other, and it runs on until a rail end stops it; a bot keeps level with the ball nearest its
/// goal, none too steadily. It hands a light ball that it touches its colour.
class BallPlayerscript : public SeatPlayer {
 public:
  float Speed = 0;           // units a second along the rail
  float RailHalfLength = 0;  // units either way from where it is seated
  float GoalDistance = 0;    // units from where it is seated back to its goal line, where a bot's eye is
  /// Units either way from the middle of a bot's car where it means to meet a ball, drawn anew for each ball.
  float Aim = 0;
  Ref<Object> CarObject;        ///< The car's picture, which leans into each change of way.
  Ref<tumbrelin::Sense> Sense;  ///< A bot's eye, at its goal.

  /// A human's button: reverses the car, and sets it going the first time.
  void PressButton() override;

  bool IsStart() const { return IsStart_; }
  /// Where the rail ends, in the world.
  Vec2 MinPosition() const { return MinPosition_; }
  Vec2 MaxPosition() const { return MaxPosition_; }

 private:
  void OnStart() override;
  void OnStep() override;
  void OnContactEnter(const Contact& contact) override;
  void OnRoundOver(bool won) override;

  void StepHuman();
  void StepBot();
  /// Where a bot means to meet a ball, if it has one to meet.
  std::optional<Vec2> Threat();
  /// The nearest point on the rail.
  Vec2 OnRail(Vec2 point) const;

  bool IsStart_ = false;
  float curSpeed = 0;
  float way_ = 1;  ///< Along the car's right or against it, from `MinPosition` to `MaxPosition`.
  int RandomSpeed = 0;
  Vec2 MinPosition_{0}, MaxPosition_{0};
  Boundary playerBoundary;
  std::vector<Collider*> seen_;
  Ref<const Body> aimed_;
  float aimOffset_ = 0;
};

}  // namespace tumbrelin
