#pragma once

#include "engine/nav/path_agent.h"
#include "minigames/kit/walker.h"

namespace tumbrelin {

class TimedScoreController;
class RingLevel2Script;

/// A figure in the vault: it picks up gold one piece at a time, loose or as a bag snatched from another seat's ring,
/// and carries it into its own ring. A bot walks by path-finding, to the nearest thing it sees and then home.
class BankPlayerLevel2 : public Walker {
 public:
  static constexpr float kLookTime = 0.45f;  ///< Seconds before a bot first sets out; it never waits again.

  float force = 0;  ///< Of its push away from a player it bumps into.
  Ref<RingLevel2Script> HomeTransform;
  Ref<Object> GoldTransform;  ///< Where the gold is held.
  Ref<PathAgent> PathScript;

  bool IsHaveGold = false;
  float lookTimer = 0;

  /// Its gold has gone into its ring.
  void Delivered() { IsHaveGold = false; }
  Object* MyGold() const { return MyGold_.Get(); }

 private:
  void OnPlayStarted() override;
  void OnRoundOver(bool won) override;
  void Think() override;
  void OnContactEnter(const Contact& contact) override;
  void OnTriggerEnter(const Contact& contact) override;

  void TakeGold(Object& gold);

  Ref<Object> MyGold_;
};

/// A seat's ring, on its trigger: each piece of gold carried in becomes a bag in a free slot, and the seat's score is
/// the number of bags in it. A full ring still counts the point, and shows no more bags.
class RingLevel2Script : public Component {
 public:
  Seat i = Seat::Red;  ///< Whose score it holds.
  Ref<TimedScoreController> Controller;
  std::string Tag;         ///< The pool of its bags.
  Ref<Object> Transforms;  ///< Whose children are its slots.
  std::string MoneyCound;  ///< The sound of a delivery.

  int PointCount = 0;
  std::string PointName;  ///< The slot filled last.
  std::string AddName;    ///< The slot freed last.

  void AddPoint();
  void RemovePoint();
  /// The slot named `AddName` is free again.
  void AddNewPoint();
  int FreeSlots() const { return static_cast<int>(MyPoints.size()); }

 private:
  void OnStart() override;
  void ShowScore();

  std::vector<Ref<Object>> MyPoints;
};

/// A bag of gold in a ring's slot, which another seat may snatch.
class PlayerBagScript : public Component {
 public:
  Ref<RingLevel2Script> Spawner;
  std::string PointName;
  bool IsActive = false;  ///< This placement has been snatched: the name is the rule's.

  void RemoveBag();
};

/// The gold a player carries: its own ring takes it in, others do not.
class MyGoldScript : public Component {
 private:
  void OnTriggerEnter(const Contact& contact) override;
};

}  // namespace tumbrelin
