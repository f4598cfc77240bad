#pragma once

#include "core/minigame/bots/game_object_sens.h"
#include "core/minigame/hit_controller.h"
#include "engine/nav/path_agent.h"
#include "minigames/kit/walker.h"

namespace tumbrelin {

/// A figure of the rocket fight. It picks up a rocket by walking into one and carries it before it; a human fires it by
/// letting go of the stick, which it must have pushed off both axes, and a bot after a short aim at whoever it has
/// seen. Each has 100 health: a rocket takes 20 and a blast 35, which knock it down and cost it its rocket, and a
/// health pick-up gives 5 back. At none it is out. On the ice a bot walks by path-finding between waypoints.
class RocketPlayer : public Walker {
 public:
  // The rules' own values.
  static constexpr float kFullHealth = 100;
  static constexpr float kRocketDamage = 20;
  static constexpr float kBlastDamage = 35;
  static constexpr float kHealthGain = 5;
  static constexpr float kShotDelay = 0.12f;  ///< Seconds from a human's letting go to the rocket leaving.
  static constexpr float kAimLeast = 0.4f, kAimMost = 1.1f;  // seconds of a bot's aim
  static constexpr float kSeeFigure = 0.55f;                 ///< Seconds that a bot with a rocket watches a figure.
  static constexpr float kSeePickUp = 0.9f;                  ///< Seconds, all told, before a bot goes for pick-ups.
  static constexpr float kWaypointReach = 1.5f;              // units
  static constexpr float kBadlyHurt = 50;                    ///< Health at which a bot also looks for health.

  RocketPlayer() { ActsOnRelease = true; }

  // Set by the scene.
  bool IsLevelice = false;
  float Health = kFullHealth;
  Ref<Object> HealthBar;  ///< Its fill shows the health.
  Ref<Object> HealthLine;
  Ref<Object> MyRocket;  ///< The carried rocket, ahead of the figure.
  Builder RocketPrefab;  ///< The fired rocket.
  Builder DeathPrefab;   ///< The blast where it dies.
  Ref<HitController> HitControllerObject;
  Ref<GameObjectSens> CheckRocket, CheckPlayer;
  /// What `CheckRocket` looks for: rocket pick-ups, and health pick-ups too once a bot is badly hurt.
  LayerMask RocketLayers = 0, HealthLayers = 0;
  Ref<PathAgent> PathScript;
  std::vector<Ref<Object>> WayPoints;

  // The state that the rules name.
  bool IsHaveRocket = false;
  bool IsClick = false;
  Ref<Object> Rocket, Player;
  float lookTimer = 0;
  float FindPlayerTimer = 0;
  bool isShoot = false;
  float ShootTimer = 0;
  float NeedTimer = 0;
  std::vector<Ref<Object>> PlayerPoints;
  Ref<Object> Target;
  bool ResetTarget = false;

  /// A rocket or a whirling mummy struck it.
  void TakeDamage();
  /// It walked into the water.
  void WaterDeath();
  bool IsDead() const { return dead_; }

 private:
  void OnCreated() override;
  void OnStart() override;
  void OnStep() override;
  void OnFrame() override;
  void OnContactEnter(const Contact& contact) override;
  void OnTriggerEnter(const Contact& contact) override;
  void OnRoundOver(bool won) override;

  void Arm() override;
  bool Disarm() override { return std::exchange(IsClick, false) && IsHaveRocket; }
  void OnRelease() override;
  void Think() override;
  bool IsBusy() const override { return dead_; }

  /// Whether a hit can still count: it is in play and the round is not over.
  bool CanBeHurt() const;
  void Hurt(float damage, Vec2 from);
  void Die();
  void DisableRocket();
  void SetHealthBar();
  void Shooting();
  void Fire();
  void BotShooting();
  bool FleeLitTnt();
  /// A bot that has waited too long for a clear shot steps sideways round its mark.
  bool StepAside();
  bool IsClearAhead() const;
  bool IsOnTarget() const;
  void Sensors();
  void SmartSensor();
  void Chase(const Object& target, float least, float most, float standOff);
  void GoFor(const Ref<Object>& target);
  void PickWaypoint();
  void GoWalk();
  void StopAgent();
  void TakePickUp(Object& pickUp);

  bool dead_ = false;
  float blocked_ = 0;  // seconds without a clear shot
  float side_ = 1;
};

}  // namespace tumbrelin
