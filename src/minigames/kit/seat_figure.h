#pragma once

#include <span>

#include "core/figure/figure.h"
#include "core/figure/figure_clips.h"
#include "core/session/seat.h"

namespace tumbrelin {

/// A figure in a seat's colour and hat.
Figure& AddDressedFigure(Object& parent, Seat seat, Vec2 feet = Vec2(0));

/// The figure of a seat's player object. It stays upright with its feet at `feet`, looks where the object heads, and
/// wears the seat's effect too.
Figure& AddSeatFigure(Object& player, Seat seat, Vec2 feet = {0, -0.2f}, float scale = 1);

/// An arrow over a human's player during the first seconds, so that they find it. Where `others` (the other seats'
/// places) has one under that point, which the arrow would seem to mark, it stands beside the player instead, on the
/// side towards the middle, and points across at it.
void AddSeatMarker(Object& player, Seat seat, float height, std::span<const Vec2> others = {});

}  // namespace tumbrelin
