#pragma once

#include <vector>

#include "minigames/racing/maze/maze_game_controller.h"

namespace tumbrelin {

/// Hands its maze's waypoints to the controller.
class MazePointsScript : public Component {
 public:
  std::vector<Ref<Object>> MyPoints;

 private:
  void OnStart() override { RoundController::Current<MazeGameController>().Waypoints = MyPoints; }
};

}  // namespace tumbrelin
