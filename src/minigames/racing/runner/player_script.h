#pragma once

#include "core/figure/figure.h"
#include "minigames/kit/seat_player.h"

namespace tumbrelin {

class RunGameController;

/// A runner: it runs to the right by itself, and its button turns its gravity over, so that it falls to the ceiling or
/// back to the floor. Something deadly ends its race; so does the finish line, as a finisher. A bot looks ahead, up and
/// down with seven rays to decide when to turn over; before it turns over, and whenever the way ahead is deadly, it
/// also foresees where it would run, with its gravity as it is and turned over, and takes the way on which it lives
/// longer.
class PlayerScript : public SeatPlayer {
 public:
  static constexpr float kGravity = 2.3f, kBotGravity = 2;        ///< Scales of the scene's gravity.
  static constexpr float Movespeed = 4.5f;                        // units a second
  static constexpr float kBoost = 3.2f;                           ///< Of `Movespeed`, during a boost.
  static constexpr float kBoostTime = 0.35f;                      // seconds
  static constexpr float kTrailEvery = 0.015f;                    // seconds
  static constexpr float SensorLenght = 1.5f;                     // units
  static constexpr Vec2 frontSensorPos{0.4f, -0.37f};             // units
  static constexpr float FrontSideSensorPosition = 0.2f;          // units
  static constexpr float kBlockTime = 0.5f, kShortBlock = 0.15f;  // seconds

  // Set by the scene, for a bot's foresight.
  float Fall = 0;           ///< The scene's gravity, in units a second squared.
  float Foresight = 0;      ///< Seconds ahead that it foresees.
  float ForesightStep = 0;  // seconds
  float Radius = 0;         ///< Of the figure, in units.

  Ref<RunGameController> Controller;
  Ref<Figure> MySR;
  Builder FinishEffect, DeathEffect, DustEffect, Trail;

  bool IsJump = false;
  bool IsGound = true, IsGound2 = true;
  int NumCount = 0;  ///< 0 with gravity down, 1 with it up.
  float MyGravety = kGravity;
  int IsSpeedUp = 0;

  void PressButton() override { PlayerButton(); }
  void PlayerButton();
  void AiPlayerJump();
  bool IsOut() const { return out_; }

 private:
  void OnCreated() override;
  void OnFrame() override;
  void OnStep() override;
  void OnTriggerEnter(const Contact& contact) override;
  void OnContactEnter(const Contact& contact) override;
  void OnRoundOver(bool won) override;

  void Flip(float gravity);
  void Sensors();
  void BotFlip();
  /// Seconds until it meets something deadly, or a wall that holds it back, up to `Foresight`: running on from where it
  /// is with its gravity at `scale`.
  float SecondsToLive(float scale) const;
  /// A bot's gravity scale once it has turned over.
  float TurnedOver() const;
  /// Whether turning over now keeps it alive at least as long as running on.
  bool FlipIsNoWorse() const;
  /// Turns over when running on meets something deadly sooner than turning over would.
  void Foresee();
  void JumpOffAfter(float seconds);
  void SpeedDown();
  /// Out of the race, as a finisher or dead.
  void Leave(bool finished, Object* killer);

  Ref<Body> rb;
  float timer = 0;
  bool out_ = false;
  Timer jump_off_;
};

}  // namespace tumbrelin
