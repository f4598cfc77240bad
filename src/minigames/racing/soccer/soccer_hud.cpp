#include "minigames/racing/soccer/soccer_hud.h"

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
  const Team left = SideOf(Team::Red) < 0 ? Team::Red : Team::Blue;
  addTeam(left);
  board.TimerText = AddScorePlate(row, "Clock", Theme::kCream, kClock);
  addTeam(Other(left));
  kit.AddTopBar(row);
  return board;
}

Object& AddGoalCheer(Object& hud, Team team) {
  constexpr float kPop = 0.35f, kShown = 2.5f;  // seconds
  Object& cheer =
      AddRect(hud, team == Team::Red ? "GoalAnimationRed" : "GoalAnimationBlue", {{0, 80}}).SetActive(false);
  AddRays(cheer, {0, 0}, 900, ColorOf(team).WithAlpha(0.45f));
  AddLabel(cheer, "Text", {{}, {1200, 300}}, "soccer.scored", {.size = 240, .color = ColorOf(team)});
  return cheer.With<Animator>(Clip("Cheer", kShown)
                                  .Scale("Text", {{0, 0}, {kPop, 1, Ease::OutBack}, {kShown, 1.1f}})
                                  .Rotation("Text", {{0, -12}, {kPop, 4, Ease::OutBack}, {0.8f, -3}, {1.3f, 2}})
                                  .Scale("Rays", {{0, 0.3f}, {kPop, 1, Ease::OutQuad}}));
}

}  // namespace tumbrelin
