#pragma once

#include "minigames/kit/timed_score_controller.h"

namespace tumbrelin {

/// A minute in the chicken yard, or less: the round also ends at once when every chick has been brought home.
class ChickenGameController : public TimedScoreController {
 public:
  static constexpr int kAllChicks = 20;

  int ChickenCount = 0;  ///< Chicks delivered into any home.

 private:
  void OnFrame() override;
};

}  // namespace tumbrelin
