/*
 * Builds the top row of a team round: one team's plate, the clock, then the other's. Of the
 * scoreboard's texts only Red's, Blue's and the clock's are filled, so Yellow and Green have no
 * plate to show a score on.
 */
#include "minigames/kit/team_scoreboard.h"

#include "core/widgets/widgets.h"
#include "minigames/kit/team_controller.h"

namespace tumbrelin {

Scoreboard& AddTeamScoreboard(RoundKit& kit) {
  constexpr Vec2 kPlate{170, 110}, kClock{196, 120}, kStripe{120, 26};  // design pixels
  Object& row = AddRect(kit.Hud(), "Scoreboard", {{0, -68}, {900, 130}, Anchor::kTop}).With<RowLayout>(16);
  Scoreboard& board = row.Add<Scoreboard>();
  const auto addTeam = [&](Team team) {
    const Seat first = team == Team::Red ? Seat::Red : Seat::Blue;
    const Seat second = team == Team::Red ? Seat::Yellow : Seat::Green;
    board.ColorText[first] = AddScorePlate(row, "Score" + NameOf(first), ColorOf(first), kPlate);
    Object& stripe = AddImage(board.PlateOf(first), "Mate", {{0, -58}, kStripe}, "ui/pill", ColorOf(second)).Self();
    kit.ShowWithSeat(second, stripe);
  };
  // A negative side is the left. The row follows the order of adding, so this team goes in first.
  const Team left = SideOf(Team::Red) < 0 ? Team::Red : Team::Blue;
  addTeam(left);
  board.TimerText = AddScorePlate(row, "Clock", Theme::kCream, kClock);
  addTeam(Other(left));
  kit.AddTopBar(row);
  return board;
}

}  // namespace tumbrelin
