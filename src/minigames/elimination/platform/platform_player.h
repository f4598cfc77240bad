#pragma once

#include <vector>

#include "minigames/kit/held_hammer.h"
#include "minigames/kit/pit_walker.h"

namespace tumbrelin {

class PlatformAchieveCounter;

/// A seat on the numbered floor, with a hammer. A human walks by the stick and swings on letting go of it; a bot walks
/// to walking points and now and then goes after a rival to strike it. A blow leaves whoever it lands on dizzy for a
/// while, and whoever walks into an open block falls and is out.
class PlatformPlayer : public PitWalker {
 public:
  PlatformPlayer() { ActsOnRelease = true; }

  // Seconds, from the start of a swing, from the blow and from the head's leaving: a swing lasts 0.63 s.
  static constexpr float kBlowTime = 0.33f, kHeadTime = 0.2f, kRecoverTime = 0.1f;
  static constexpr float kDizzyTime = 2.6f;  // seconds
  // A bot's choice: a roll from 1 to 9, of which up to 3 goes after a rival, the rest to a walking point.
  static constexpr int kRollMost = 9, kRivalRollMost = 3;
  // Seconds, both ends included: how long a bot chases, idles at a point, and waits between blows.
  static constexpr float kChaseLeast = 2.7f, kChaseMost = 6;
  static constexpr float kIdleLeast = 0.5f, kIdleMost = 1.7f;
  static constexpr float kCoolLeast = 0.5f, kCoolMost = 2;
  static constexpr float kIdleChance = 0.5f;  ///< That a bot at a walking point stands a while.

  // Set by the scene.
  float Reach = 0;         ///< Units from the middle to where the head lands.
  float PointReach = 0;    ///< Units from a walking point at which a bot is there.
  float StrikeRange = 0;   ///< Units from a rival within which a bot swings.
  Ref<Object> HammerHead;  ///< The trigger tagged "Rocket", switched on while the blow lands.
  Ref<HeldHammer> Hammer;
  Ref<PlatformAchieveCounter> DizzyCounter;

  bool IsHit = false;                     ///< A swing is under way.
  bool IsCanHit = false;                  ///< A human has walked since its last swing, so letting go swings.
  std::vector<Ref<Object>> AtivePlayers;  ///< The seats that began the round.
  std::vector<Ref<Object>> Enemies;       ///< A bot's rivals: the others of them still there.
  Ref<Object> Target;                     ///< A bot's rival or walking point.
  int NextTarget = 0;                     ///< A bot's last roll.
  float MovingTime = 0, WaitTimer = 0, NextHitTimer = 0;  // seconds: a chase's left, idling left, until the next blow

  /// A bot takes every other seat that began the round for a rival.
  void AddEnemiesToLis();
  Vec2 HitPoint() const { return Self().Position() + Heading() * Reach; }

 protected:
  bool IsBusy() const override { return IsHit || PitWalker::IsBusy(); }
  void Think() override;
  void OnStart() override;
  void OnStep() override;
  void OnFrame() override;
  void OnLateFrame() override;
  // Letting go swings only after walking with the stick off both axes.
  void Arm() override;
  bool Disarm() override { return std::exchange(IsCanHit, false); }
  void OnRelease() override { Swing(); }
  void OnTriggerEnter(const Contact& contact) override;
  void OnFall() override { CancelSwing(); }
  void OnRoundOver(bool won) override;

 private:
  void Choose();
  void Chase(Object& rival);
  void DropTarget();
  void Swing();
  void HitCol();
  void HitColliderOff();
  void IsHitOff() { IsHit = false; }
  void CancelSwing();
  void Struck();
  void MoveOn();

  Timer swing_;
  Vec2 resting_scale_{1};
  HeldHammer::Mood ending_ = HeldHammer::Mood::Carried;
};

}  // namespace tumbrelin
