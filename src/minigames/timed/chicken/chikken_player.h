#pragma once

#include "core/minigame/hit_controller.h"
#include "minigames/kit/walker.h"

namespace tumbrelin {

/// A figure of the yard games: it picks up one thing at a time by touching it (a chick, or in the bank's street a
/// bundle of money) and carries it home, where it scores for that home's seat. A car knocks it down, and what it
/// carries is lost. A bot makes for the nearest thing it sees and then for its home, and waits with its load while a
/// car is in its way.
class ChikkenPlayer : public Walker {
 public:
  // How long a bot dawdles before it sets out for a thing, and its pace while it goes, as parts of `MoveSpeed`.
  struct Temper {
    float lookTime;  // seconds
    float fetchLeast, fetchMost;
    float homeLeast, homeMost;
    bool waitsWhenBlocked;  ///< Also on its way to a thing, not only with a load.
    /// How far up a road a bot looks before it steps onto it, in units along the lane; 0 for not at all. It waits
    /// while a car within that is coming at the places `kerbStep` and twice that ahead of it, unless it already stands
    /// in the car's way, when it hurries on.
    float kerbLook = 0;
    float kerbStep = 0;  // units
  };

  bool isBankGame = false;
  bool IsNeedAchieve = false;  ///< It counts deliveries in a row towards the bank's achievement.
  float force = 0;             ///< Of its push away from a player it bumps into.
  Temper Bot{};
  Vec2 frontSensorPos{0};
  float FrontSideSensorPosition = 0;  // units to each side
  float SensorLenght = 0;             // units, of the side rays
  Ref<Object> HomeTransform;
  Ref<Object> ChikkenTransform;  ///< Where the load is held.
  Builder ChikkenObject;         ///< The load it carries.
  Ref<tumbrelin::HitController> HitController;
  /// What a bot makes for, in place of the nearest thing it sees: the bank's bots have an eye of their own.
  std::function<Object*()> Sense;
  /// Told of each thing it picks up, before the thing goes: the bank's money places refill.
  std::function<void(Object&)> PickedUp;

  bool IsHaveChikken = false;
  bool CanMove = false;  ///< A car is in its way: the name is the rule's, though the flag means the opposite.
  float lookTimer = 0;
  int BankAchieveCount = 0;

  /// Loses what it carries to a car, and is knocked down.
  void HitMoney();
  /// What it has delivered has gone into a home.
  void Delivered();
  Object* Carried() const { return carried_.Get(); }

 private:
  void OnCreated() override;
  void OnFrame() override;
  void Think() override;
  void OnContactEnter(const Contact& contact) override;

  void LookForCars();
  bool CarComingAt(Vec2 place);
  void PickUp(Object& thing);
  void HitByCar();
  float Pace(float least, float most) const;

  Ref<Object> carried_;
  std::vector<Collider*> near_;
};

}  // namespace tumbrelin
