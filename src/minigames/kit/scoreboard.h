#pragma once

#include "core/session/seat.h"
#include "engine/engine.h"

namespace tumbrelin {

/// The row at the top of the screen: a plate in each seat's colour, and a clock between them.
class Scoreboard : public Component {
 public:
  PerSeat<Ref<Text>> ColorText;
  Ref<Text> TimerText;

  /// A seat's plate. It is hidden until the seat is known to be in play.
  Object& PlateOf(Seat seat) const { return *ColorText[seat]->Self().Parent(); }

  void ShowScore(Seat seat, int score) { ShowScore(seat, std::to_string(score)); }
  void ShowScore(Seat seat, std::string text);
  /// Shows whole seconds, and ticks through the last five.
  void ShowTime(float seconds);

 private:
  int shown_seconds_ = -1;
};

/// A rounded plate with a number on it, in the scoreboard's style. Returns the number.
Text& AddScorePlate(Object& parent, std::string name, Color color, Vec2 size = {146, 100});

Scoreboard& AddScoreboard(Object& hud, bool withClock);

}  // namespace tumbrelin
