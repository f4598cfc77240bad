#pragma once

#include "core/session/seat_corners.h"
#include "engine/engine.h"

namespace tumbrelin {

struct Place;

/// The four places at `offset` from a centre, each towards its seat's corner.
PerSeat<Vec2> CornerPlaces(Vec2 offset, Vec2 centre = Vec2(0));

/// A child for key caps, which is shown unless the last input was a touch.
Object& AddKeyHints(Object& parent);
void AddKeyCap(Object& hints, const Place& place, std::string key);

// A seat's control, in its corner and its colour. It shows the seat's keys unless the last input was a touch.
Stick& AddSeatStick(Object& hud, Seat seat);
Button& AddSeatButton(Object& hud, Seat seat, std::string_view icon);

}  // namespace tumbrelin
