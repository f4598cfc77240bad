#pragma once

#include "engine/objects/object.h"

namespace tumbrelin {

/// Mirrors the seats when the player has asked for the other side: at scene start, Red's things change places with
/// Green's and Blue's with Yellow's, and so does every further pair that the scene lists.
class PlayerSwitcher : public Component {
 public:
  /// What the two take from each other besides their place, and what happens to them then.
  struct Options {
    bool useParent = false;
    bool useRotation = false;
    bool use180 = false;
    bool useFlip = false;
    bool useScale = false;
    bool withChildren = false;
  };
  /// A pair in the world, or a pair of UI rectangles.
  struct Switcher {
    Ref<Object> first, second;
    Options options;
  };
  /// Each takes the place of its opposite number, or of the first one where it has none.
  struct MultipleSwitcher {
    std::vector<Ref<Object>> firsts, seconds;
    Options options;
  };

  MultipleSwitcher redGreenPlayers, blueYellowPlayers;
  Switcher redGreenControllers, blueYellowControllers, redGreenWins, blueYellowWins;
  std::vector<Switcher> switchers, uiSwitchers;

  static bool UseSwitch();

  static void SwitchPlayers(const MultipleSwitcher& group);
  static void SwitchTransforms(const Switcher& pair);

 private:
  void OnStart() override;
};

}  // namespace tumbrelin
