#pragma once

#include <array>

#include "minigames/kit/seat_row.h"
#include "minigames/racing/bumper/ball_feed.h"

namespace tumbrelin {

/// What a bumper round's controller holds of its arena: the goals it walls off and their markings, the seats'
/// displays, and the ball launchers.
struct BumperArena {
  /// The walls that close the goals, in seat order.
  PerSeat<Ref<Object>> WallLines;
  /// The rails and goal markings, in the order Red, Blue, Yellow, Green.
  std::array<Ref<Object>, kSeatCount> PlayerLines;
  /// Each seat's row of lives or points, beside its control.
  PerSeat<SeatRow> Counts;
  BallFeed Feed;

  /// The index in `PlayerLines` of a seat's markings.
  static int LineOf(Seat seat) {
    constexpr PerSeat<int> kLineOf{{0, 1, 3, 2}};
    return kLineOf[seat];
  }
  /// Closes a seat's goal: its markings go and its wall stands across the mouth.
  void CloseGoal(Seat seat) const;
};

}  // namespace tumbrelin
