/*
 * Handles a ball that nobody holds, from its spawn out of a pool until it is taken or scored.
 * Contacts and triggers sort out what was met by its tag; a successful catch, take or goal sets
 * `IsNotDestroy` and switches the object off. As the object is used again, OnObjectSpawn has to
 * reset that state each time.
 */
#include "minigames/racing/soccer/loose_ball.h"

#include "minigames/kit/effects.h"
#include "minigames/racing/soccer/goalkeeper.h"
#include "minigames/racing/soccer/soccer_game_controller.h"
#include "minigames/racing/soccer/soccer_player.h"
#include "minigames/racing/soccer/soccer_tags.h"

namespace tumbrelin {
namespace {

constexpr float kRollRate = 150;  // degrees a second for each unit a second of speed

}  // namespace

void BallScript::OnObjectSpawn() {
  IsNotDestroy = false;
  // Cleared at each spawn, so whoever hands the ball out must set the kicker afterwards.
  Kicker = {};
  spawned_at_ = Time::SinceSceneStart();
  if (!IsField) Self().Require<Body>().AddImpulse(Self().Right() * ForcePower);
}

void BallScript::OnFrame() {
  const Vec2 velocity = Self().Require<Body>().Velocity();
  // It rolls the way it goes: clockwise to the right.
  const float sign = velocity.x > 0 ? -1 : 1;
  Picture->Rotate(sign * Length(velocity) * kRollRate * Time::Delta());
}

void BallScript::OnTriggerEnter(const Contact& contact) {
  if (IsNotDestroy) return;
  // A net carries the tag of the team that defends it, so a ball in Red's net is Blue's goal.
  const bool redsNet = contact.other->HasTag(SoccerTags::kRedTeam);
  if (!redsNet && !contact.other->HasTag(SoccerTags::kBlueTeam)) return;
  // A ball that rolls in after the end counts for nothing, and stays in the net.
  auto& controller = RoundController::Current<SoccerGameController>();
  if (!controller.Goal(redsNet ? Team::Blue : Team::Red, Self().Position())) return;
  IsNotDestroy = true;
  Self().SetActive(false);
}

void BallScript::OnContactEnter(const Contact& contact) {
  if (IsNotDestroy) return;
  if (contact.other->HasTag(SoccerTags::kWall)) return Bounce(contact);
  if (contact.other->HasTag(SoccerTags::kRocket)) {
    auto* keeper = contact.other->Get<GoalkeeperScript>();
    // A keeper that refuses leaves the ball in play, as does a player below; only a new contact
    // asks again.
    if (!keeper || !keeper->SetBall()) return;
    IsNotDestroy = true;
    Self().SetActive(false);
    return;
  }
  if (!contact.other->HasTag(kPlayerTag)) return;
  auto* player = contact.other->Get<SoccerPlayer>();
  if (player && CanTake(*player)) TakenBy(*player);
}

void BallScript::Bounce(const Contact& contact) {
  constexpr float kHeard = 1.5f, kLoud = 10;  // units a second
  const float speed = Length(contact.relativeVelocity);
  if (speed < kHeard) return;
  // The volume grows with speed up to 10: a hit at 5 plays at 0.325, and at 10 or more at 0.5.
  PlaySound("soccer/kick2", 0.15f + 0.35f * std::min(speed / kLoud, 1.f), 0.8f);
  Effects::Dust(contact.point);
}

bool BallScript::CanTake(const SoccerPlayer& player) const {
  if (player.IsHaveBall || !player.IsMove || player.IsHeld) return false;
  // The grace binds the kicker alone; with no kicker set, nobody has to wait.
  return &player != Kicker.Get() || Time::SinceSceneStart() - spawned_at_ >= kKickerGrace;
}

void BallScript::TakenBy(SoccerPlayer& player) {
  IsNotDestroy = true;
  player.SetBall();
  Self().SetActive(false);
}

void BallScriptLevel2::OnContactEnter(const Contact& contact) {
  if (contact.other->HasTag(SoccerTags::kWall)) Bounce(contact);
}

void BallScriptLevel2::OnTriggerEnter(const Contact& contact) {
  // Goals come first: if this one scored, the flag is set and no player can take the ball any
  // more.
  BallScript::OnTriggerEnter(contact);
  if (IsNotDestroy || !contact.other->HasTag(SoccerTags::kLine1)) return;
  auto* player = contact.other->GetInParents<SoccerPlayer>();
  if (player && CanTake(*player)) TakenBy(*player);
}

}  // namespace tumbrelin
