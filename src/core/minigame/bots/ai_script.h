#pragma once

#include "core/minigame/bots/boundary.h"
#include "core/minigame/bots/game_object_sens.h"

namespace tumbrelin {

/// Keeps the upper goal of a puck game: it chases the puck in its own half, and shadows it from its line in the other.
class AiScript : public Component {
 public:
  float MaxMovementSpeed = 6;  // units a second
  Boundary playerBoundary;     ///< Where it may go.
  Boundary puckBoundary;       ///< Its half.
  Ref<Sense> CheckTarget;

 private:
  void OnEnabled() override;
  void OnStart() override { startingPosition = Self().Position(); }
  void OnStep() override;
  void StartGame() { StartThink = true; }

  Vec2 startingPosition{0};
  bool StartThink = false;
  bool isFirstTimeInOpponentsHalf = true;
  float offsetXFromTarget = 0;
};

}  // namespace tumbrelin
