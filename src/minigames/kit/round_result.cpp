/*
 * Turns the ways a round can end into winners and points: by elimination, finishing order, score
 * or team goals. An outcome without a winner returns an empty result, which reads as a tie with
 * zero points.
 */
#include "minigames/kit/round_result.h"

#include <algorithm>

namespace tumbrelin {

bool RoundResult::IsWinner(Seat seat) const { return std::ranges::count(winners, seat) > 0; }

int PointsForPlace(int place, int seatCount) {
  // First place is tested before last, so a lone seat, which is both, still gets 3.
  if (place == 0) return kWinnerPoints;
  return place >= seatCount - 1 ? 0 : kWinnerPoints - place;
}

RoundResult LastStandingResult(std::optional<Seat> survivor, const std::vector<Seat>& firstOutFirst, int seatCount) {
  if (!survivor) return {};
  RoundResult result{{*survivor}};
  int place = seatCount;
  // Places are dealt from the back: among four seats the first one out gets place 3 and 0 points,
  // the next place 2 and 1 point.
  for (Seat seat : firstOutFirst) result.points[seat] = PointsForPlace(--place, seatCount);
  result.points[*survivor] = kWinnerPoints;
  return result;
}

RoundResult FinishingResult(const std::vector<Seat>& firstInFirst, int seatCount) {
  if (firstInFirst.empty()) return {};
  RoundResult result{{firstInFirst.front()}};
  int place = 0;
  for (Seat seat : firstInFirst) result.points[seat] = PointsForPlace(place++, seatCount);
  return result;
}

RoundResult ScoreResult(const PerSeat<int>& scores, const std::vector<Seat>& seatsInPlay) {
  const auto countSeats = [&](auto matches) {
    return static_cast<int>(std::ranges::count_if(seatsInPlay, [&](Seat seat) { return matches(scores[seat]); }));
  };
  const int seatCount = static_cast<int>(seatsInPlay.size());
  const int atZero = countSeats([](int score) { return score == 0; });
  if (atZero == seatCount) return {};

  // Holds back consolation points when somebody scored: 5, 0, 0, 0 pays 3, 0, 0, 0 rather than 2
  // to the zeros. Negative scores are held back too, so they cannot beat a zero.
  const bool zeroGetsNothing = atZero > 0 && countSeats([](int score) { return score > 0; }) > 0;
  RoundResult result;
  for (Seat seat : seatsInPlay) {
    const int own = scores[seat];
    const int ahead = countSeats([own](int score) { return score > own; });
    if (ahead == 0) {
      result.winners.push_back(seat);
      result.points[seat] = kWinnerPoints;
    } else if (own > 0 || !zeroGetsNothing) {
      // Counting the seats ahead makes equals share a place: 5, 5, 2, 0 pays 3, 3, 1, 0.
      result.points[seat] = seatCount - 1 - ahead;
    }
  }
  return result;
}

RoundResult TeamResult(int redGoals, int blueGoals, const std::vector<Seat>& seatsInPlay) {
  if (redGoals == blueGoals) return {};
  RoundResult result;
  for (Seat seat : seatsInPlay) {
    if (TeamOf(seat) != (redGoals > blueGoals ? Team::Red : Team::Blue)) continue;
    result.winners.push_back(seat);
    result.points[seat] = kWinnerPoints;
  }
  return result;
}

}  // namespace tumbrelin
