#pragma once

#include "minigames/timed/basket/basketball_player.h"

namespace tumbrelin {

/// The second court's live zone: only one of the three zones scores at a time, and every eight to ten seconds another
/// is drawn. At each change every throw is worth nothing until its thrower has stood in the new zone.
class PointLayerActivator : public Component {
 public:
  static constexpr float kFirstChange = 2;                    // seconds
  static constexpr float kChangeLeast = 8, kChangeMost = 10;  // seconds
  static constexpr float kDark = 0.15f;                       ///< Seconds with no zone shown, between two.

  std::vector<Ref<Object>> PointLayer;  ///< Zone k + 1 at index k.
  std::vector<Ref<BasketballPlayer>> PlayerScript;
  std::vector<Ref<Object>> AnimObjects;  ///< The opening hint, hidden at the first change.

  float ChangeTimer = 0;
  float NeedTimer = kFirstChange;
  bool IsFirstChange = true;

 private:
  void OnStep() override;
  void ActivateNewLayer();
};

}  // namespace tumbrelin
