#pragma once

#include <optional>
#include <vector>

#include "minigames/kit/finishing_order_controller.h"

namespace tumbrelin {

/// The race: three laps, first home wins a quick game and a series is placed in finishing order; or the knock-out,
/// where each time all cars but one have finished a lap the last one explodes. The cars count their own laps and call
/// in here, with `AddName` when they have completed the last.
class RaceGameController : public FinishingOrderController {
 public:
  static constexpr int kLapRace = 0, kKnockOut = 1;

  /// "GameMode", as read at seating.
  int GameMod = kLapRace;
  /// Knock-out: the cars that have crossed the line in this round, and how many.
  std::vector<Seat> ListNames;
  int RemoveIndex = 0;
  /// Completed laps, for the lap board.
  PerSeat<int> ColorCount{};
  /// The car that decided a quick game.
  std::optional<Seat> PlayerName;

  /// A car has crossed the line in a knock-out round; when the round is complete the cars that have not explode.
  void RemovePlayer();
  /// Ends a quick game that `PlayerName` has decided. A series ends by its finishing order alone.
  void IGameOver();

  /// In a knock-out, the cars that have still to cross the line in this round.
  std::vector<Seat> Contenders() const override;

 private:
  void OnSeated() override;
  float ProgressOf(Seat seat) const override;
  void Eliminate(Seat seat);
};

}  // namespace tumbrelin
