#pragma once

#include "minigames/kit/last_standing_controller.h"

namespace tumbrelin {

class GhostAiPlayer;
class MazeController;

/// A game of tag with ghosts: the last seat still running wins. A seat that a ghost touches comes back as a ghost of
/// its own colour. Play starts later than most; the first ghost comes a moment after, and the torches, where there
/// are any, light up. It never offers to end the round, since the caught go on playing as ghosts.
class GhostGameController : public LastStandingController {
 public:
  // Seconds.
  static constexpr float kPlayStart = 1.5f;
  static constexpr float kGhostOn = 0.85f, kLightOn = 0.7f;  ///< After play starts.

  GhostGameController() {
    StartDelay = kPlayStart;
    OffersEndRound = false;
  }

  std::vector<Ref<Object>> TorchArray;
  bool IsTorch = false;
  Ref<tumbrelin::MazeController> MazeController;
  std::vector<Ref<Object>> GhostObject;    ///< The first is the scene's first ghost, hidden until it comes.
  std::vector<Ref<GhostAiPlayer>> Ghosts;  ///< Every ghost of the round.

 protected:
  void OnPlayStarted() override;
  void OnGameOver(const RoundResult& result) override;
};

}  // namespace tumbrelin
