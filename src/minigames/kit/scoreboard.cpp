/*
 * Builds the row of score plates with its optional clock, and updates their texts during play.
 * AddScoreboard makes a plate for each seat and hides it at once, while the clock stays visible.
 * Both Show functions return early when the shown value would not change, so calling them every
 * frame replays no punch and no sound.
 */
#include "minigames/kit/scoreboard.h"

#include "core/session/match.h"
#include "core/session/palette.h"
#include "core/widgets/widgets.h"

namespace tumbrelin {

void Scoreboard::ShowScore(Seat seat, std::string text) {
  if (ColorText[seat]->Value() == text) return;
  ColorText[seat]->Set(std::move(text));
  Tween::Punch(PlateOf(seat), 0.22f);
}

void Scoreboard::ShowTime(float seconds) {
  constexpr int kHurry = 5;  // seconds
  const int whole = static_cast<int>(seconds);
  // The new second is stored even when this returns, and the initial -1 lets the first call
  // through. At 5.9 whole is 5, so the red and the ticking begin as the time drops below 6.
  if (std::exchange(shown_seconds_, whole) == whole) return;
  TimerText->Set(whole);
  if (whole > kHurry) return;
  TimerText->Style.color = Theme::kRed;
  Tween::Punch(*TimerText->Self().Parent(), 0.2f);
  PlaySound("round/clock", 0.7f);
}

Text& AddScorePlate(Object& parent, std::string name, Color color, Vec2 size) {
  Object& plate = AddImage(parent, std::move(name), {{}, size}, "ui/button", color).Self();
  return AddText(plate, "Value", {{0, 7}, size - Vec2(34, 24)}, "0", {.size = size.y * 0.6f});
}

Scoreboard& AddScoreboard(Object& hud, bool withClock) {
  Object& row = AddRect(hud, "Scoreboard", {{0, -68}, {900, 120}, Anchor::kTop}).With<RowLayout>(10);
  Scoreboard& board = row.Add<Scoreboard>();
  for (Seat seat : kSeats) {
    board.ColorText[seat] = AddScorePlate(row, "Score" + NameOf(seat), ColorOf(seat));
    board.PlateOf(seat).SetActive(false);
    // The clock stands between the seats in play: after the first of two, and otherwise after the second.
    if (withClock && seat == (Lineup::Current().IsInPlay(Seat::Green) ? Seat::Blue : Seat::Red)) {
      board.TimerText = AddScorePlate(row, "Clock", Theme::kCream, {196, 120});
    }
  }
  return board;
}

}  // namespace tumbrelin
