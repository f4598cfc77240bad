/*
 * Turns a sensed threat into motion: FleeUnit reads its sensor, Flee answers with an acceleration
 * away from the threat, and SteeringBasics applies it. GetSteering has to run before Steer,
 * because it may switch IsSMove, which Steer obeys.
 */
#include "core/minigame/bots/flee.h"

#include "core/minigame/bots/bot_moves.h"
#include "engine/time/time.h"

namespace tumbrelin {
namespace {

constexpr float kCalmTime = 0.5f;  // seconds
/// The threat is taken to be further out than it is, so that a bot runs inwards rather than into the edge.
constexpr float kThreatSpread = 1.5f;

}  // namespace

Vec2 Flee::GetSteering(Vec2 threat) {
  acceleration = Self().Position() - threat;
  // Magnitude is measured in OnFrame, so it stays zero, and rules out panic, until a frame has
  // followed the first call.
  const bool underWay = Magnitude != 0;
  const bool panics = underWay && Length(acceleration) <= panicDist;
  if (IsSnowGame || IsWitchGame) {
    Self().Require<SteeringBasics>().IsSMove = !panics;
    if (IsSnowGame && Anim) Anim->Play("PlayerMoveChikkenAnimation");
  } else if (underWay) {
    // One step of panic starts the calm time over.
    Timer = panics ? 0 : Timer + Time::Delta();
    if (Timer >= kCalmTime) WalkTowards(Self(), Vec2(0), DrawSpeed(MoveSpeed, 0.5f, 1));
  }
  return GiveMaxAccel(acceleration);
}

void FleeUnit::OnStart() {
  if (!CheckTarget) CheckTarget = Self().Require<GameObjectSens>();
  steeringBasics = Self().Require<SteeringBasics>();
  flee = Self().Require<Flee>();
}

void FleeUnit::OnStep() {
  const Object* threat = CheckTarget->Puck.Get();
  IsWarning = IsWitch && threat;
  if (threat) {
    // A threat at (2, 0) counts as being at (3, 0), so a bot at (2.5, 0) runs towards the middle.
    steeringBasics->Steer(flee->GetSteering(threat->Position() * kThreatSpread));
    steeringBasics->LookWhereYoureGoing();
  } else if (IsWitch) {
    GoForStars();
  }
}

void FleeUnit::GoForStars() {
  const Object* star = CheckTargetSTARS->Puck.Get();
  steeringBasics->IsSMove = !star;
  steeringBasics->OwnBody().SetFreezeRotation(star != nullptr);
  if (star) WalkTowards(Self(), star->Position(), DrawSpeed(MoveSpeed, 0.7f, 0.8f));
}

}  // namespace tumbrelin
