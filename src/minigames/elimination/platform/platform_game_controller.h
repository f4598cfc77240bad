#pragma once

#include "minigames/kit/last_standing_controller.h"

namespace tumbrelin {

class PlatformGroupScript;

/// The numbered floor is a last-standing round whose seats learn their rivals at the start, and whose floor goes quiet
/// and keeps its numbers at game over.
class PlatformGameController : public LastStandingController {
 public:
  Ref<PlatformGroupScript> PlatformScript;

 protected:
  void OnPlayStarted() override;
  void OnGameOver(const RoundResult& result) override;
};

}  // namespace tumbrelin
