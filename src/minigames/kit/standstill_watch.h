#pragma once

#include <optional>

#include "minigames/kit/round_controller.h"

namespace tumbrelin {

/// Offers the end of a round that stands still: when no standing has moved for `RoundController::kStandstill` seconds
/// of play, or when every seat the round waits on is a human whose standing has not moved for
/// `RoundController::kHeldUp`. Only the whole part of a standing counts: a car that rolls to and fro, or a fighter that
/// dodges, has not moved the round on. The offer stays up once made; playing on is always open.
class StandstillWatch : public Component {
 public:
  Ref<RoundController> Round;

 private:
  void OnFrame() override;
  bool IsHeldUp() const;

  std::optional<PerSeat<int>> steps_;
  PerSeat<float> still_{};  ///< Seconds of play since each seat's standing moved.
  float round_still_ = 0;   ///< Seconds of play since any did.
};

}  // namespace tumbrelin
