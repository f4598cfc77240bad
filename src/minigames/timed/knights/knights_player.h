#pragma once

#include "minigames/kit/walker.h"

namespace tumbrelin {

class BallonsController;

/// A knight with a lance. A human walks by the stick and thrusts on letting go of it; a bot roams a while, then rides
/// at the nearest balloon of its own colour that it sees and thrusts once its lance is on it. A thrust lunges
/// forward, pops the first balloon that the lance meets, which scores +1 in the knight's own colour and -1 in any
/// other, and leaves another knight that it meets dizzy.
class KnightsPlayer : public Walker {
 public:
  KnightsPlayer() { ActsOnRelease = true; }

  static constexpr float kArmedAfter = 0.15f;  ///< Seconds of walking before letting go thrusts.
  static constexpr float kThrustTime = 0.2f;   // seconds with the lance out
  // Pushes over one physics step: a human's thrust and a bot's.
  static constexpr float kHumanPush = 500, kBotPush = 350;
  static constexpr float kStunTime = 2.5f;     // seconds
  static constexpr float kStrikeRange = 0.4f;  ///< How near a bot's lance comes to its balloon before it thrusts.
  static constexpr float kFirstWaitLeast = 1, kFirstWaitMost = 2.5f;      // seconds of a bot's roaming at first
  static constexpr int kWaitAfterThrustMost = 2, kWaitAfterStunMost = 3;  // whole seconds, from 1
  static constexpr float kBotPaceLeast = 0.5f, kBotPaceMost = 0.7f;       // of `MoveSpeed`

  float BotTurnRate{};  ///< A bot's `TurnRate` while it rides at a balloon; set by the scene.
  float LanceHeight{};  ///< Units above the ground at which the lance and the balloons go; set by the scene.

  bool IsHit = false;   ///< A thrust is under way.
  float HitTime = 0;    ///< Seconds a human has walked since its last thrust.
  bool IsJump = false;  ///< A bot has committed to a thrust.
  float MoveTimer = 0;  ///< Seconds a bot has roamed with a balloon in sight.
  float NeedTimer = 0;  ///< How long it roams before it rides at one.
  int KnightCount = 0;  ///< A solo human's pops of its own colour this round.
  Ref<Collider> MyCol;  ///< The lance's trigger, switched on only during a thrust.
  Ref<Object> Lance;    ///< The picture, upright, with a "Shaft" drawn along +x from the grip.
  Ref<Object> Puck;     ///< A bot's target.
  Vec2 targetPosition{0};
  Ref<BallonsController> Balloons;

  /// Thrusts the lance along the heading.
  void KnightsHit();
  /// Leaves it dizzy for a while, unless it is already.
  void ActivateDizzy();

 protected:
  bool IsBusy() const override { return IsHit; }
  void Think() override;
  void Arm() override { HitTime += Time::Delta(); }
  bool Disarm() override { return HitTime > kArmedAfter; }
  void OnRelease() override { KnightsHit(); }
  void OnCreated() override;
  void OnTriggerEnter(const Contact& contact) override;
  void OnContactEnter(const Contact& contact) override;
  void OnLateFrame() override;
  void OnRoundOver(bool won) override;

 private:
  void Pop(Object& balloon);
  void ThrustOver();
  void DizzyOver();
  void PoseLance();

  Ref<Object> hand_, shaft_;
  Ref<Body> body_;
  float tip_reach_ = 0;  // units, where the picture's tip is along the heading
  bool lance_behind_ = false;
};

}  // namespace tumbrelin
