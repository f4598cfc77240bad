#pragma once

#include "minigames/kit/scoreboard.h"
#include "minigames/racing/race/race_game_controller.h"

namespace tumbrelin {

/// The lap board: each seat's completed laps out of three, on the scoreboard's plates.
class CanvasLapsScript : public Component {
 public:
  Ref<Scoreboard> Board;
  Ref<RaceGameController> RGC;
  int interval = 20;  // frames between refreshes

 private:
  void OnStart() override;
  void OnFrame() override;
};

}  // namespace tumbrelin
