#pragma once

#include "minigames/kit/finishing_order_controller.h"

namespace tumbrelin {

/// The boat race: no clock, and the first boat into the finish area ends it. The others are placed by how far they
/// still had to go at that moment; a human who never rowed is last, and boats level with each other share a place.
class BoatGameController : public FinishingOrderController {
 public:
  static constexpr float kNotRowing = 500;  ///< The distance of an empty seat, and of a human who has not rowed.

  /// How far each seat still has to go.
  PerSeat<float> ColorCount{kNotRowing, kNotRowing, kNotRowing, kNotRowing};

  BoatGameController();

 private:
  RoundResult Result(const std::vector<Seat>& firstInFirst, int seatCount) const override;
};

/// The places by distance left, nearest first, among `seatCount` seats: 3 to the nearest, then 2-1-0, 1-0 or 0; a seat
/// at `BoatGameController::kNotRowing` gets nothing.
RoundResult DistanceResult(const PerSeat<float>& distances, int seatCount);

}  // namespace tumbrelin
