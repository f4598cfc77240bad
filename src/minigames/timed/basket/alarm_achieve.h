#pragma once

#include "engine/engine.h"

namespace tumbrelin {

/// Counts the car alarms that the balls set off on a court. The fifth of a solo round unlocks an achievement.
class AlarmAchieve : public Component {
 public:
  static constexpr int kAchievement = 14;
  static constexpr int kAlarms = 5;

  int AlarmCount = 0;

  /// Called by a car after it raised `AlarmCount`.
  void Updatealarm();
};

}  // namespace tumbrelin
