#pragma once

#include <vector>

#include "engine/objects/component.h"
#include "engine/prefs/prefs.h"

namespace tumbrelin {

/// The older menus' collection checks: owning every colour, hat or effect that has a price unlocks achievement 6, 7 or
/// 26. The menu runs them as it opens its achievements, the shop after every purchase.
class CheckForAchieves : public Component {
 public:
  static constexpr int kAllColors = 6, kAllHats = 7, kAllEffects = 26;

  /// The ownership keys of the items with a price, from the catalogue, and those of them last found owned.
  std::vector<IntKey> ColorKeys, HatKeys, EffectKeys;
  std::vector<IntKey> ColorClosedKeys, HatClosedKeys, EffectClosedKeys;

  /// The lists are there from the start, as the menu may check before the panel holding this has ever shown.
  CheckForAchieves();

  void CheckColor();
  void CheckHats();
  void CheckEffects();
};

}  // namespace tumbrelin
