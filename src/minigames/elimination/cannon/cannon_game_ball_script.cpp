/*
 * Flies a pooled ball along its own right axis until it touches a cannon, a boat or a wall, then
 * switches it off instead of destroying it. BuildCannonBall gives a ball its fixed parts, while
 * the cannon that fires it fills in the owner and colour for each shot.
 */
#include "minigames/elimination/cannon/cannon_game_ball_script.h"

#include "core/minigame/object_poller.h"
#include "minigames/elimination/cannon/cannon_player.h"
#include "minigames/elimination/cannon/cannon_tags.h"
#include "minigames/kit/effects.h"

namespace tumbrelin {

void CannonGameBallScript::OnFrame() { Self().Move(Self().Right() * (Speed * Time::Delta())); }

void CannonGameBallScript::OnTriggerEnter(const Contact& contact) {
  const Object& other = *contact.other;
  ObjectPoller& pool = ObjectPoller::Instance();
  if (other.HasTag(kPlayerTag)) {
    if (CannonPlayer* cannon = SeatPlayer::Of<CannonPlayer>(contact)) cannon->SetDamage();
    // The burst shows and the ball ends even when SetDamage ignores the hit, as during a cannon's
    // protection.
    pool.SpawnFromPool(CannonTags::kExplosion, Self().Position(), Self().Rotation());
  } else if (other.HasTag(CannonTags::kBoat)) {
    pool.SpawnFromPool(CannonTags::kSplinters, Self().Position(), Self().Rotation());
  } else if (other.HasTag(CannonTags::kWall)) {
    Effects::Poof(Self().Position(), kWhite, 0.6f);
    PlaySound("cannon/thud", 0.5f);
  } else {
    // Other contacts must not reach the switch-off below, so the ball flies on.
    return;
  }
  Self().SetActive(false);
}

void BuildCannonBall(Object& ball, float speed, float radius) {
  ball.SetOrder(Order::kEffects - 1).With<Body>(BodySettings{.freezeRotation = true}).CircleTrigger(radius);
  ball.With<Trail>(TrailStyle{.time = 0.18f, .width = 0.22f, .colors = {kWhite.WithAlpha(0.6f), kClear}});
  ball.AddChild("Shadow", {0.05f, -0.25f}).SetUpright().Sprite("cannon/ball_shadow");
  Object& picture = ball.AddChild("Picture").SetUpright().Sprite("cannon/ball");
  CannonGameBallScript& script = ball.Add<CannonGameBallScript>();
  script.Speed = speed;
  script.PlayerColorCheck = picture.Add<PlayerColorCheck>();
}

}  // namespace tumbrelin
