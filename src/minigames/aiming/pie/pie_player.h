#pragma once

#include "core/minigame/hit_controller.h"
#include "minigames/kit/walker.h"

namespace tumbrelin {

/// A seat in the pie fight. It takes a pie by walking onto a stand that has one, and throws it along its heading: a
/// human on letting go of the stick, where a line shows the pie's whole flight; a bot, once it has held the pie a
/// while, straight at the nearest seat of the other team within reach. A rolling food knocks it down, pie and all.
class PieGAmeFoodsSpwner;

class PiePlayer : public Walker {
 public:
  PiePlayer() { ActsOnRelease = true; }

  static constexpr float kResetTime = 0.5f;  ///< Seconds a bot stands after a throw.
  // Seconds that a bot holds a pie before it looks for someone to throw at: the first time, and later.
  static constexpr int kFirstWaitLeast = 1, kFirstWaitMost = 3;
  static constexpr float kWaitLeast = 1.5f, kWaitMost = 4;
  static constexpr float kPaceLeast = 0.7f, kPaceMost = 0.8f;  ///< Of `MoveSpeed`, a bot's to a stand.

  float BotMoveSpeed{};  // units a second, in place of `MoveSpeed`
  bool IsHaveBall = false;
  Ref<Object> MyPie;    ///< Carried over the head, shown while holding.
  Vec2 ThrowPoint{0};   ///< Where a thrown pie starts, in the figure's own frame: clear of its body.
  float ThrowRange{};   ///< Units a thrown pie flies before it falls, for the aim line.
  float PlayerReach{};  ///< Units within which a bot sees seats of the other team.
  // Units: how far ahead a bot looks for rolling food, and how near one it will not go.
  float FoodLookAhead{}, FoodClearance{};
  float HoldOff{};
  std::vector<Ref<PieGAmeFoodsSpwner>> FoodLanes;  ///< Whose foods a bot keeps clear of.   ///< Units from the nearest
                                                   ///< of them within which a bot with a pie stops closing in.
  int EnemyLayer{};                                ///< The layer of the other team's seats.
  Ref<HitController> Knocks;
  Ref<Object> AimLine;  ///< A human's: the pie's flight from `ThrowPoint`, and a ring where it falls.

  // A bot's.
  Ref<Object> EnemyPlayer;
  Vec2 targetPosition{0};
  float WaitTimer = 0, NeedTimer = 0;
  bool IsReset = false;

  /// Takes a pie from a stand.
  void SetPie();

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnStep() override;
  void OnLateFrame() override;
  void OnTriggerEnter(const Contact& contact) override;
  void Think() override;
  bool IsBusy() const override { return IsReset; }
  void Arm() override;
  bool Disarm() override { return IsHaveBall; }
  void OnRelease() override { Throw(); }
  void OnRoundOver(bool won) override;

 private:
  void Throw();
  void ResetPlayer() { IsReset = false; }
  Object* NearestEnemy() const;
  std::vector<Ref<Object>> RollingFoods() const;
  /// A bot's walk towards a place, but not into the way of a rolling food.
  void Approach(Vec2 place, float speed);
  /// Steps a bot out of the way of a rolling food about to reach it; false if none is.
  bool DodgeFood();

  Ref<GameObjectSens> CheckPlayer;
  Vec2 home_{0};    // where it started
  Vec2 aim_{1, 0};  // a human's: where the stick last pointed, and so where a throw goes
  Timer reset_;
};

}  // namespace tumbrelin
