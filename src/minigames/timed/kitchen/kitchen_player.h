#pragma once

#include <array>

#include "core/minigame/bots/game_object_sens.h"
#include "engine/nav/path_agent.h"
#include "minigames/kit/walker.h"

namespace tumbrelin {

class CookingTableScript;
class FoodNum;
class KitchenPlayer;

/// The plate a player carries: it takes the ingredient of a box it touches, and gives it to a table that wants it.
class PlateScript : public Component {
 public:
  std::string FoodID;  ///< Of the last box it touched; empty once given.

  /// The player takes the box's ingredient, unless it holds that already.
  void TakeFrom(const FoodNum& box);
  bool Touches(const Object& box) const;

 private:
  void OnStart() override;
  void OnTriggerEnter(const Contact& contact) override;

  Ref<KitchenPlayer> KitchenPlayer_;
};

/// A waiter in the kitchen: it carries one ingredient at a time on its plate, from a box to a table. A bot fetches the
/// first ingredient of its own table's order and brings it home, by path-finding.
class KitchenPlayer : public Walker {
 public:
  static constexpr float kLookTime = 0.45f;  ///< Seconds before a bot first sets out; it never waits again.

  Ref<CookingTableScript> CookScript;  ///< Its own table.
  Ref<Object> HomeTransform;           ///< Where a bot takes what it carries.
  Ref<Object> CentreTansform;          ///< Where a bot waits while its table has no order.
  std::array<Ref<Object>, 4> FoodObject;
  /// Each ingredient's box, as a bot sees it: cheese, tomato, meat and lettuce.
  std::array<Ref<GameObjectSens>, 4> Targets;
  Ref<PathAgent> PathScript;
  Ref<PlateScript> Plate;

  std::string FoodID;  ///< What it holds; empty for nothing.
  int FoodNum = 0;
  bool IsHaveFood = false;  ///< A bot carries what its order wants.
  Ref<Object> Puck;
  std::vector<std::string> ReceptNames;
  float lookTimer = 0;

  /// It has taken what its plate touched.
  void ActivateFood();
  void DeactivateAllFood();
  /// A bot lets go of what it holds.
  void DeactivateFoodAI();
  /// A bot looks for the box of the first ingredient of its order.
  void NewTarget();

 private:
  void OnPlayStarted() override;
  void OnRoundOver(bool won) override;
  void Think() override;
  void Sensors();
  void RejectFood();
  void ShowFood();
};

}  // namespace tumbrelin
