#pragma once

#include "core/figure/figure.h"
#include "minigames/kit/seat_player.h"
#include "minigames/kit/seat_row.h"

namespace tumbrelin {

class CannonGameController;

/// A seat's cannon on its bastion. It turns on the spot; once loaded, its button (or, for a bot, its foe in its line
/// of fire) fires a ball, after which it stands still for a moment and then reloads while it spins up again, this way
/// or that. Three hits put it out, with a moment's protection after each. A bot picks one foe at random, and again
/// after each shot, and fires when its line, as it judges it, meets that foe while a hit would harm it and no boat
/// would sail into the ball. Its judgement is off by a little beside the foe, a new little after every shot. A bot
/// that fired at whatever its line met first fired most at its two nearest foes, which fill most of its sweep, and
/// the boats took most of its long shots: the seat across from a human who seldom fired took the shots of both the
/// other bots.
class CannonPlayer : public SeatPlayer {
 public:
  static constexpr int kLives = 3;
  static constexpr float kReloadTime = 1.2f;   // seconds
  static constexpr float kWaitTime = 1.5f;     // seconds of standing still after a shot or a hit
  static constexpr float kBallDelay = 0.27f;   // seconds from the shot to the ball leaving the muzzle
  static constexpr float kDamageGuard = 2.5f;  // seconds

  std::string MyKey;        ///< The seat's colour, handed to its balls.
  std::string ObjectTag;    ///< The pool of its balls.
  float RotationSpeed = 0;  // turns a second
  float SensorLenght = 8;
  // Set by the scene.
  float AimError = 0;    ///< Most units beside its foe, either way, that a bot misjudges its line by.
  float BallSpeed = 0;   // units a second
  float BallRadius = 0;  // units
  SeatRow HeartObject;
  Ref<Animator> Anim;
  Ref<Object> Balltransform;  ///< The muzzle.
  Ref<Object> ExplosionDecal;
  Ref<Figure> Gunner;
  Ref<Object> Outlook;  ///< Where the gunner looks: over the harbour, from wherever the cannon was seated.
  Builder Fallen;       ///< What is left of the gunner.

  /// The button: fires if loaded.
  void ShootButton();
  /// A ball has struck it.
  void SetDamage();

  int Lives() const { return Lives_; }
  int LivesLeft() const override { return Lives_; }
  bool IsCanShoot() const { return IsCanShoot_; }
  bool IsDamaged() const { return IsDamaged_; }
  /// +1 or -1: the way it turns.
  float Sense() const { return RandomRotation == 1 ? 1.f : -1.f; }

  /// One bit a layer, all but those listed when `aExclude` is set.
  static LayerMask CreateLayerMask(bool aExclude, std::span<const int> aLayers);

 private:
  void PressButton() override { ShootButton(); }
  void OnStart() override;
  void OnFrame() override;
  void OnStep() override;
  void OnRoundOver(bool won) override;

  void Shoot();
  void SpawnBall();
  void DeactivateDamage() { IsDamaged_ = false; }
  /// A bot's next foe, drawn from the cannons still standing.
  void PickQuarry();
  /// Whether a ball fired now along `way` would meet a boat, as they sail, within `distance`.
  bool BoatWouldScreen(Vec2 way, float distance) const;
  void Explode();

  int Lives_ = kLives;
  int RandomRotation = 1;
  float interval = 25;
  float ReloadTime = kReloadTime;
  bool IsCanShoot_ = false;
  float WaitTime = 0;
  bool ReloadSounPlay = false;
  bool IsDamaged_ = false;
  float AiWaitTime = 0;
  LayerMask layerMask = kAllLayers;
  Ref<Object> quarry_;  ///< A bot's foe, which it waits to have in its line.
  float aim_off_ = 0;   // units beside the foe
  bool won_ = false;
};

}  // namespace tumbrelin
