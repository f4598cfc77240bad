#pragma once

#include "minigames/kit/round_controller.h"

namespace tumbrelin {

/// The ground under the jungle, scrolled along with it.
class JungleGround : public Component {
 public:
  float Speed = 0;      // units a second
  float TileWidth = 0;  // units

 private:
  void OnStart() override { controller_ = RoundController::Current(); }
  void OnFrame() override;

  Ref<RoundController> controller_;
};

}  // namespace tumbrelin
