#pragma once

#include <vector>

#include "core/session/seat.h"
#include "engine/engine.h"

namespace tumbrelin {

/// A row of icons beside a seat's control, such as its bullets or its hearts, along the edge of the screen.
struct SeatRow {
  Ref<Object> Plate;
  std::vector<Ref<Object>> Icons;

  /// Shows the first `count` icons and hides the rest.
  void ShowFirst(int count) const;
  /// Fades the row, for a seat that is out.
  void Dim() const;
};

/// `count` icons of `picture` painted in the seat's colour, on a dark pill named `name` and the seat's name.
SeatRow AddSeatRow(Object& hud, Seat seat, std::string name, int count, std::string_view picture, Vec2 iconSize);

}  // namespace tumbrelin
