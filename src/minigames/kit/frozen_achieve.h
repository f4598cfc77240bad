#pragma once

#include "engine/objects/component.h"
#include "engine/prefs/prefs.h"

namespace tumbrelin {

/// Marks a wintry map: playing it alone counts towards achievement 9, once a map, and the ninth map unlocks it.
/// `RoundSetup::wintry` places one.
class FrozenAchieve : public Component {
 public:
  IntKey MapKey;  ///< Set to 1 once this map was played alone.
  int MapCount = 0;
  int NeedCount = 9;

 private:
  void OnStart() override;
};

}  // namespace tumbrelin
