#pragma once

#include <optional>
#include <vector>

#include "core/session/seat.h"

namespace tumbrelin {

/// How a round came out: who won, and the round points that a series or the board gets. With no winner it is a tie.
struct RoundResult {
  std::vector<Seat> winners;
  PerSeat<int> points{};

  bool IsTie() const { return winners.empty(); }
  bool IsWinner(Seat seat) const;
};

inline constexpr int kWinnerPoints = 3;

/// By place, first to last, among `seatCount` seats: 3-2-1-0, 3-2-0 or 3-0.
int PointsForPlace(int place, int seatCount);

/// The survivor wins and the others are placed by how long they lasted. Without a survivor it is a tie.
RoundResult LastStandingResult(std::optional<Seat> survivor, const std::vector<Seat>& firstOutFirst, int seatCount);

/// The first to finish wins. Seats that are not listed get nothing.
RoundResult FinishingResult(const std::vector<Seat>& firstInFirst, int seatCount);

/// All top scorers win, and the rest get 2-1-0, 1-0 or 0 by place. A score of 0 pays nothing unless it is the best, and
/// nobody is paid more than a seat that outscored them. All at 0 is a tie.
RoundResult ScoreResult(const PerSeat<int>& scores, const std::vector<Seat>& seatsInPlay);

/// The team with more goals wins, and each of its seats in play gets 3, even one that played alone. Level is a tie.
RoundResult TeamResult(int redGoals, int blueGoals, const std::vector<Seat>& seatsInPlay);

}  // namespace tumbrelin
