#pragma once

#include "core/figure/figure.h"
#include "minigames/elimination/desert/desert_player.h"

namespace tumbrelin {

inline constexpr float kDesertWalkSpeed = 3.6f;  // units a second

/// A stick of dynamite in a figure's hand, hidden, with its fuse sparking.
Object& AddDynamite(Figure& figure);

/// A seat's player of the dynamite game or of the avalanche.
DesertPlayer& BuildDesertWalker(Object& object, Seat seat, bool isSnowGame);

}  // namespace tumbrelin
