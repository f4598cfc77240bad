/*
 * Swaps a seat's markings, found through `LineOf`, for its wall, indexed by seat.
 */
#include "minigames/racing/bumper/bumper_arena.h"

namespace tumbrelin {

void BumperArena::CloseGoal(Seat seat) const {
  PlayerLines[LineOf(seat)]->SetActive(false);
  WallLines[seat]->SetActive(true);
}

}  // namespace tumbrelin
