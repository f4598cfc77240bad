#pragma once

#include "core/session/seat_corners.h"
#include "engine/engine.h"

namespace tumbrelin {

struct Place;

/// The four places at `offset` from a centre, each towards its seat's corner.
PerSeat<Vec2> CornerPlaces(Vec2 offset, Vec2 centre = Vec2(0));

/// The same places, with the bots' drawn among the bots afresh: where a place is worth more than another, beside a
/// human who is slow to start, say, no bot seat gets it every round. A human keeps its seat's place.
PerSeat<Vec2> DrawBotPlaces(PerSeat<Vec2> places);

/// A child for key caps, which is shown unless the last input was a touch.
Object& AddKeyHints(Object& parent);
void AddKeyCap(Object& hints, const Place& place, std::string key);

// A seat's control, in its corner and its colour. It shows the seat's keys unless the last input was a touch.
Stick& AddSeatStick(Object& hud, Seat seat);
Button& AddSeatButton(Object& hud, Seat seat, std::string_view icon);

}  // namespace tumbrelin
