#pragma once

#include <vector>

#include "minigames/kit/round_controller.h"

namespace tumbrelin {

/// Offers the end of a round that stands still: when no standing has moved for `RoundController::kStandstill` seconds
/// of play, or when every seat the round waits on is a human whose standing has not moved for
/// `RoundController::kHeldUp`. A standing moves when its whole part comes to a value it has not had before in the
/// round: a car that rolls to and fro, a fighter that dodges, or a score that a ball in the wrong goal takes back, has
/// not moved the round on. The offer stays up once made; playing on is always open.
class StandstillWatch : public Component {
 public:
  Ref<RoundController> Round;

 private:
  void OnFrame() override;
  bool IsHeldUp() const;

  bool started_ = false;
  PerSeat<std::vector<int>> seen_;  ///< The whole parts that each seat's standing has had.
  PerSeat<float> still_{};          ///< Seconds of play since each seat's standing moved.
  float round_still_ = 0;           ///< Seconds of play since any did.
};

}  // namespace tumbrelin
