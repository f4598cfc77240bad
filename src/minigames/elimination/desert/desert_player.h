#pragma once

#include "minigames/kit/walker.h"

namespace tumbrelin {

/// A player of the dynamite game and of the avalanche. A human walks by the stick. A bot that holds the stick runs at
/// the nearest player to hand it on, unless a car is in its way; one without it keeps clear of the holder. In the
/// avalanche a bot steps out of the way of what rolls at it. Touching a car leaves a player dizzy for a while.
class DesertPlayer : public Walker {
 public:
  static constexpr float kDizzy = 2;   ///< Seconds that a car leaves a player dizzy.
  static constexpr float kArming = 1;  ///< Seconds before a new holder can hand the stick on.
  static constexpr int kPassAchievement = 37, kPassesNeeded = 10;

  bool IsSnowGame = false;
  bool IsHaveBomb = false;  ///< Holds the stick and may hand it on.
  Ref<Object> BombPrefab;   ///< The stick in its hand.
  Ref<Object> BombMark;     ///< A warning round its feet while it holds the stick.
  float force = 3;          ///< Of the recoil after touching another player.

  // A bot's eyes for cars: one straight ahead and two to the sides, from just in front of it. Units.
  float FrontSight = 3;
  float SensorLenght = 0.35f;
  Vec2 frontSensorPos{0.2f, 0};
  float FrontSideSensorPosition = 0.2f;
  bool CanMove = false;  ///< A car is in the way in this step.

  // How a bot keeps away: what is nearer than the first it runs from, at a part of `MoveSpeed`; walls nearer than the
  // second turn it along them. Units.
  float PanicDistance = 4;
  float WallMargin = 1.6f;
  float FleePace = 0.85f;
  float ChasePaceLeast = 0.95f, ChasePaceMost = 1;

  Bounds Field;  ///< Where it can walk.
  // In the avalanche: how a bot looks out for what rolls at it, and the place it keeps to otherwise.
  float DodgeEvery = 0.2f;    // seconds between looks
  float DodgeWarning = 1.7f;  ///< Seconds: what would reach it later than this it does not heed yet.
  Vec2 Home{0};               ///< Where it stood when play began.

  int BombCount = 0;  ///< Hand-overs by a solo human this round.

  bool HoldsStick() const { return BombPrefab && BombPrefab->IsActiveSelf(); }

  /// Takes the stick.
  void DynamiteOn();
  /// Blows up or is bowled over: the seat is out.
  void DestroyPlayer();

 protected:
  void Think() override;
  void OnPlayStarted() override { Home = Self().Position(); }
  void OnContactEnter(const Contact& contact) override;
  void OnTriggerEnter(const Contact& contact) override;

 private:
  void BombActive();
  void PassTo(DesertPlayer& other);
  void HitByCar(const Contact& contact);
  bool SeesCar();
  void Chase(const Object& target);
  void KeepAway(Vec2 threat);
  void DodgeRolling();
  Vec2 ChooseDodge() const;
  Vec2 AwayFromWalls() const;

  bool destroyed_ = false;
  float dodge_wait_ = 0;
  Vec2 dodge_{0};
};

}  // namespace tumbrelin
