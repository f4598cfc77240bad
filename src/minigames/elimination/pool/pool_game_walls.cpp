/*
 * Flashes a pool wall and plays a sound when a player or a ball enters its trigger, by timed calls
 * that swap the sprite's paint.
 */
#include "minigames/elimination/pool/pool_game_walls.h"

#include "minigames/elimination/pool/pool_tags.h"
#include "minigames/kit/seat_player.h"

namespace tumbrelin {

void PoolGameWalls::OnStart() {
  CallAfter(kTakeColour, [this] {
    FirstColor = MySprite->Paint;
    SecondColor = kWhite;
  });
}

void PoolGameWalls::OnTriggerEnter(const Contact& contact) {
  if (contact.other->HasTag(kPlayerTag) || contact.other->HasTag(PoolTags::kBall)) PlayAnim();
}

void PoolGameWalls::PlayAnim() {
  // Touches during a flash, 0.2 s in all, neither restart it nor sound again.
  if (isAnimation) return;
  isAnimation = true;
  CallAfter(kFlashAfter, [this] { MySprite->Paint = SecondColor; });
  CallAfter(kFlashAfter + kFlashFor, [this] {
    MySprite->Paint = FirstColor;
    isAnimation = false;
  });
  PlaySound(RandomLook().Pick({"pool/wall1", "pool/wall2"}), 0.5f);
}

}  // namespace tumbrelin
