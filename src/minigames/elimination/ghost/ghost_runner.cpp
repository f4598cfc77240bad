#include "minigames/elimination/ghost/ghost_runner.h"

#include "minigames/elimination/ghost/ghost_ai_player.h"
#include "minigames/elimination/ghost/ghost_game_controller.h"

namespace tumbrelin {

void GhostRunner::Think() {
  const Vec2 place = Self().Position();
  Vec2 away{0};
  for (const Ref<GhostAiPlayer>& ghost : RoundController::Current<GhostGameController>().Ghosts) {
    if (!ghost || !ghost->Self().IsActive()) continue;
    const Vec2 from = place - ghost->Self().Position();
    const float distance = Length(from);
    if (distance < FleeSight && distance > 0) away += from / distance * ((FleeSight - distance) / FleeSight);
  }
  if (away == Vec2(0)) return Roam();
  // The fence pushes back as a ghost would, so that a bot runs along it rather than into a corner.
  const auto fence = [this](float gap) { return gap < FenceMargin ? (FenceMargin - gap) / FenceMargin : 0.f; };
  away += Vec2(fence(place.x - Field.min.x) - fence(Field.max.x - place.x),
               fence(place.y - Field.min.y) - fence(Field.max.y - place.y)) *
          1.5f;
  const float played = Time::SinceSceneStart() - RoundController::Current().StartDelay;
  Walk(Normalized(away) * FleePace * std::max(LeastPace, 1 - Tiring * played));
}

}  // namespace tumbrelin
