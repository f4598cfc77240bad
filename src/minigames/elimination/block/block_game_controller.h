#pragma once

#include <vector>

#include "minigames/kit/last_standing_controller.h"

namespace tumbrelin {

class FloorBlocksScript;

/// The crumbling floor is a last-standing round whose tiles go live with play and freeze at game over.
class BlockGameController : public LastStandingController {
 public:
  static constexpr int kAchievement = 39;

  /// The tiles; there may be none.
  std::vector<Ref<FloorBlocksScript>> FloorScripts;

 protected:
  void OnPlayStarted() override;
  void OnGameOver(const RoundResult& result) override;

 private:
  void SetFloorLive(bool live);
};

}  // namespace tumbrelin
