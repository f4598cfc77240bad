#pragma once

#include "minigames/kit/last_standing_controller.h"
#include "minigames/racing/bumper/bumper_arena.h"

namespace tumbrelin {

/// The bumper cars: each ball in a seat's goal costs it a life, and a seat with none left is out, its car blown up and
/// its goal walled off. The last seat left wins.
class BumperCarGameController : public LastStandingController {
 public:
  int Lives = 0;  ///< Each seat's at the start.
  BumperArena Arena;

  /// A ball has gone into a seat's goal.
  void LoseLife(Seat seat);
  int LivesOf(Seat seat) const override { return Count[seat]; }

 private:
  void OnSeated() override;
  void OnPlayStarted() override { Arena.Feed.Start(); }
  void OnFrame() override;
  void Eliminate(Seat seat);

  PerSeat<int> Count{};
};

}  // namespace tumbrelin
