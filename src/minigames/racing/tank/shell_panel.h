#pragma once

#include "minigames/racing/tank/tank_player.h"

namespace tumbrelin {

/// Shows the shells in a tank's magazine, and the next one growing as it is loaded.
class ShellPanel : public Component {
 public:
  Ref<TankPlayer> Tank;
  std::array<Ref<Object>, TankPlayer::kMagazine> Icons;

 private:
  void OnLateFrame() override;
};

/// Along the edge of the screen, beside the seat's button.
ShellPanel& AddShellPanel(Object& hud, TankPlayer& tank);

}  // namespace tumbrelin
