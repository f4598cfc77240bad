#include "minigames/timed/dino/jungle_ground.h"

#include "minigames/kit/round_controller.h"

namespace tumbrelin {

void JungleGround::OnFrame() {
  if (RoundController::Current().IsGameOver()) return;
  TiledSprite& ground = Self().Require<TiledSprite>();
  ground.Offset.x = std::fmod(ground.Offset.x + Speed * Time::Delta() / TileWidth, 1.f);
}

}  // namespace tumbrelin
