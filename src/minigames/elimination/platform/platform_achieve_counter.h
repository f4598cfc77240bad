#pragma once

#include "engine/engine.h"

namespace tumbrelin {

/// Counts the bots left dizzy in a solo round, whoever struck them, towards the achievement for so many.
class PlatformAchieveCounter : public Component {
 public:
  static constexpr int kAchievement = 43;

  int NeedCount = 7;
  int CurCount = 0;  ///< Counted in this scene.

  void GetDizzy();
};

}  // namespace tumbrelin
