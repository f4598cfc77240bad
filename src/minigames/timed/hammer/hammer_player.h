#pragma once

#include "minigames/kit/held_hammer.h"
#include "minigames/kit/walker.h"

namespace tumbrelin {

/// A player with a hammer. A human walks by the stick and swings on letting go of it; a bot walks to the nearest
/// mushroom it sees, after a moment's thought, and swings once it is near. A blow lands a third of a second into the
/// swing, on the point at `kReach` along the heading, where it flattens a mushroom or leaves a player dizzy.
class HammerPlayer : public Walker {
 public:
  HammerPlayer() { ActsOnRelease = true; }

  static constexpr float kReach = 0.85f;       // units from the middle to where the head lands
  static constexpr float kHeadRadius = 0.42f;  // units
  static constexpr float kStrikeRange = 1.1f;  ///< How near a bot comes before it swings.
  static constexpr float kThinkTime = 0.55f;   ///< Seconds a bot waits before it walks off.
  static constexpr float kStunTime = 2;        // seconds
  // Seconds, from the start of a swing.
  static constexpr float kBlowTime = 0.33f, kHeadTime = 0.25f, kRecoverTime = 0.3f;

  Ref<Object> HammerHead;  ///< The trigger tagged "Rocket", switched on while the blow lands.
  Ref<HeldHammer> Hammer;

  bool IsHit = false;     ///< A swing is under way.
  bool IsCanHit = false;  ///< A human has walked since its last swing, so letting go swings.
  float ClickTimer = 0;   ///< Seconds since a bot last swung, stood or lost sight of a mushroom.

  Vec2 HitPoint() const { return Self().Position() + Heading() * kReach; }

 protected:
  bool IsBusy() const override { return IsHit; }
  void Think() override;
  void OnStep() override;
  void Arm() override { IsCanHit = true; }
  bool Disarm() override { return std::exchange(IsCanHit, false); }
  void OnRelease() override { Swing(); }
  void OnLateFrame() override;
  void OnTriggerEnter(const Contact& contact) override;
  void OnRoundOver(bool won) override;

 private:
  void Swing();
  void HitCol();
  void HitColliderOff();
  void IsHitOff() { IsHit = false; }
  void Struck();

  Timer swing_;
  HeldHammer::Mood ending_ = HeldHammer::Mood::Carried;
};

}  // namespace tumbrelin
