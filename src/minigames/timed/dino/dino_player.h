#pragma once

#include "core/figure/figure.h"
#include "core/figure/figure_clips.h"
#include "core/figure/footsteps.h"
#include "minigames/kit/seat_player.h"

namespace tumbrelin {

class DinoGameController;

/// A runner fleeing the dinosaur. A human steers by the stick, five times as fast up and down as forward and back, and
/// falls back towards the dinosaur whenever it lets go; a bot runs forward and swerves round the boxes that its three
/// rays see. A box that it touches pushes it back, and the dinosaur's edge puts it out of the round.
class DinoPlayer : public SeatPlayer {
 public:
  static constexpr float kPointEvery = 0.05f;  // seconds of running for a point
  static constexpr float kVerticalPace = 5;    ///< Up and down against forward and back, for a human.
  static constexpr float kBoxDrag = 2.2f;      ///< A box pushes back at the drift speed divided by this.
  static constexpr float kRaySlant = 15;       // degrees, of the side rays
  static constexpr float kSwerve = 50;         // degrees off straight ahead, round a box
  static constexpr float kSwervePace = 1.5f;   ///< Of `MoveSpeed`, while swerving.
  static constexpr float kBotTurnRate = 5, kHumanTurnRate = 3;  // parts of the angle closed in a second

  // The scene's.
  float MoveSpeed = 0;                // units a second
  float ReverseSpeed = 0;             ///< Units a second of falling back.
  float FrontSideSensorPosition = 0;  ///< Units to the side of the middle, where the slanted rays start.

  bool IsStart = false;  ///< It has run: set at its first step of play.
  float ScoreTimer = 0;  ///< Seconds since its last point.
  bool IsBoxCollision = false;
  bool avoiding = false, IsLeft = false, IsRight = false;  // what the bot's rays saw in this step
  float LastRotation = 0;                                  // degrees, at the last step

  Footsteps Steps;
  Ref<Figure> Look;

 private:
  void OnStart() override;
  void OnStep() override;
  void OnFrame() override;
  void OnContactEnter(const Contact& contact) override;
  void OnContactExit(const Contact& contact) override;
  void OnTriggerEnter(const Contact& contact) override;
  void OnRoundOver(bool won) override;

  void Sense();
  bool SeesBox(Vec2 from, float slant) const;
  void Stride();
  void KnockedOut();

  Ref<DinoGameController> Controller;
  Ref<Body> rb;
  std::string ending_;
};

}  // namespace tumbrelin
