/*
 * Builds one team's goal banner, rays behind a label in its colour, switched off and given a
 * single clip, "Cheer", which pops both in and then lets the text swell slowly until 2.5 s.
 */
#include "minigames/racing/soccer/soccer_hud.h"

#include "core/widgets/widgets.h"
#include "minigames/kit/team_controller.h"

namespace tumbrelin {

Object& AddGoalCheer(Object& hud, Team team) {
  constexpr float kPop = 0.35f, kShown = 2.5f;  // seconds
  Object& cheer =
      AddRect(hud, team == Team::Red ? "GoalAnimationRed" : "GoalAnimationBlue", {{0, 80}}).SetActive(false);
  AddRays(cheer, {0, 0}, 900, ColorOf(team).WithAlpha(0.45f));
  AddLabel(cheer, "Text", {{}, {1200, 300}}, "soccer.scored", {.size = 240, .color = ColorOf(team)});
  // The tracks find the banner's parts by child name.
  return cheer.With<Animator>(Clip("Cheer", kShown)
                                  .Scale("Text", {{0, 0}, {kPop, 1, Ease::OutBack}, {kShown, 1.1f}})
                                  .Rotation("Text", {{0, -12}, {kPop, 4, Ease::OutBack}, {0.8f, -3}, {1.3f, 2}})
                                  .Scale("Rays", {{0, 0.3f}, {kPop, 1, Ease::OutQuad}}));
}

}  // namespace tumbrelin
