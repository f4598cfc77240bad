/*
 * Sorts each touch by the other object's tag and hands the outcome to a SnowBallPlayer: the one
 * struck, or the Owner when it is the rim or another ball.
 */
#include "minigames/elimination/snowball/my_ball_collision.h"

#include "minigames/elimination/snowball/snowball_player.h"
#include "minigames/elimination/snowball/snowball_tags.h"
#include "minigames/kit/effects.h"

namespace tumbrelin {
namespace {

const Color kSnow = Color::Hex(0xf4fbff);

}  // namespace

void MyBallCollision::OnTriggerEnter(const Contact& contact) {
  // The owner hears its own ball's touches too, and plays by them only while it may.
  if (!Owner || !Owner->IsMove || !Owner->IsCreate) return;
  Object& other = *contact.other;
  if (other.HasTag(kPlayerTag)) {
    auto* player = SeatPlayer::Of<SnowBallPlayer>(contact);
    // Only the collider on the player's own object counts, so a touch on one elsewhere in the
    // figure does nothing; the Owner and a doomed player are passed over.
    if (!player || other.IsDoomed() || player == &*Owner || &contact.otherCollider->Self() != &player->Self()) return;
    Effects::Hit(contact.point, 0.7f);
    player->HitPlayer();
  } else if (other.HasTag(SnowBallTags::kGround)) {
    Effects::Poof(Self().Position(), kSnow, 0.6f);
    Owner->PushTheBall();
  } else if (other.HasTag(SnowBallTags::kBall)) {
    Effects::Poof(Self().Position(), kSnow, 0.8f);
    PlaySound("snowball/splat2", 0.6f);
    Owner->DeactivateMyBall();
  }
}

}  // namespace tumbrelin
