/*
 * Scrolls a tiled picture until the round is over.
 */
#include "minigames/timed/dino/jungle_ground.h"

namespace tumbrelin {

void JungleGround::OnFrame() {
  if (controller_->IsGameOver()) return;
  TiledSprite& ground = Self().Require<TiledSprite>();
  // The offset counts tiles: 3 units a second over 4-unit tiles adds 0.75 a second, and wrapping
  // at 1 lands on the same picture.
  ground.Offset.x = std::fmod(ground.Offset.x + Speed * Time::Delta() / TileWidth, 1.f);
}

}  // namespace tumbrelin
