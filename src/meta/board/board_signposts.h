#pragma once

#include "meta/board/board_game_controller.h"

namespace tumbrelin {

// What helps a human find the way.

/// Rings the tiles that a walking human can count next, with an arrow towards each.
void AddWayMarks(Scene& scene, BoardGameController& game);
/// Points to the chest from the edge of the screen while it is out of view.
void AddChestPointer(Object& hud, BoardGameController& game);

}  // namespace tumbrelin
