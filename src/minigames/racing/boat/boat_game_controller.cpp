#include "minigames/racing/boat/boat_game_controller.h"

#include <algorithm>

namespace tumbrelin {

BoatGameController::BoatGameController() {
  EndsAtFirstArrival = true;
  // The buttons stay; strokes are refused once the race is over.
  KeepsControlsAtGameOver = true;
}

RoundResult BoatGameController::Result(const std::vector<Seat>&, int seatCount) const {
  return DistanceResult(ColorCount, seatCount);
}

RoundResult DistanceResult(const PerSeat<float>& distances, int seatCount) {
  std::array<float, kSeatCount> sorted{};
  for (Seat seat : kSeats) sorted[Index(seat)] = distances[seat];
  std::ranges::sort(sorted);
  RoundResult result;
  PerSeat<bool> placed{};
  for (Seat seat : kSeats) {
    if (distances[seat] != sorted[0] || distances[seat] >= BoatGameController::kNotRowing) continue;
    result.winners.push_back(seat);
    result.points[seat] = kWinnerPoints;
    placed[seat] = true;
  }
  // Each rule over the seats in turn; a seat is placed by the first that matches it.
  const auto place = [&](auto matches, int points) {
    for (Seat seat : kSeats) {
      if (placed[seat] || !matches(distances[seat])) continue;
      result.points[seat] = points;
      placed[seat] = true;
    }
  };
  place([](float d) { return d >= BoatGameController::kNotRowing; }, 0);
  place([&](float d) { return d == sorted[1]; }, std::max(0, seatCount - 2));
  place([&](float d) { return d == sorted[2]; }, seatCount == 4 ? 1 : 0);
  place([&](float d) { return d == sorted[3]; }, 0);
  return result;
}

}  // namespace tumbrelin
