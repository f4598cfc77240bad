/*
 * Gives the steel balls their sounds, rebounds and cost in lives. Contacts split by tag into
 * bumpers and everything else, while a goal trigger that `EnterGoal` accepts takes a life from
 * that goal's seat, whoever hit the ball last.
 */
#include "minigames/racing/bumper/metal_ball_script.h"

#include "core/session/palette.h"
#include "minigames/kit/effects.h"
#include "minigames/kit/seat_player.h"
#include "minigames/racing/bumper/bumper_car_game_controller.h"
#include "minigames/racing/bumper/bumper_tags.h"

namespace tumbrelin {

void MetalBallScript::OnObjectSpawn() {
  BouncingBall::OnObjectSpawn();
  PlaySound("bumper/launch", 0.6f);
}

void MetalBallScript::OnContactEnter(const Contact& contact) {
  if (IsFinish) return;
  if (contact.other->HasTag(kPlayerTag)) {
    // With a `SlowSpeed` of 5, a ball at 4 is multiplied by `Kick`, but one at exactly 5 keeps a
    // factor of 1.
    Rebound(contact, mySpeed() < SlowSpeed ? Kick : 1);
    PlaySound("bumper/clang", 0.7f, RandomLook().Float(0.95f, 1.05f));
    Effects::Hit(contact.point, 0.5f);
  } else {
    Rebound(contact, 1, true);
    PlaySound(Random().Pick({"bumper/bounce1", "bumper/bounce2"}), 0.45f);
    Effects::Dust(contact.point);
  }
}

void MetalBallScript::OnTriggerEnter(const Contact& contact) {
  const std::optional<Seat> goal = EnterGoal(contact);
  if (!goal) return;
  RoundController::Current<BumperCarGameController>().LoseLife(*goal);
  PlaySound(Random().Pick({"bumper/goal1", "bumper/goal2"}), 0.8f);
  Effects::Ring(Self().Position(), 0.9f, ColorOf(*goal));
}

}  // namespace tumbrelin
