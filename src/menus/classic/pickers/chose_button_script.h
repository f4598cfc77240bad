#pragma once

#include <string>

#include "engine/objects/component.h"

namespace tumbrelin {

class BigTournament;
class PickCounter;
class VsTournamentScript;
struct ClassicGame;

/// A game button of the championship or the versus panel: adds its game to the panel's list, and shows the place it
/// took there.
class ChoseButtonScript : public Component {
 public:
  /// The scene it adds. A championship button of a game with several scenes draws one each time instead.
  std::string MyLevelName;
  const ClassicGame* Game = nullptr;
  Ref<PickCounter> Mytext;
  Ref<BigTournament> BT;
  Ref<VsTournamentScript> VSScript;
  bool IsVS = false;

  void MyButton();

 private:
  void OnStep() override;
};

}  // namespace tumbrelin
