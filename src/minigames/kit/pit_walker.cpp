/*
 * Lets a seat's figure walk until its body enters a pit, then plays the fall out over 0.65
 * seconds. `OnTriggerEnter` decides, `Fall` sets `IsDown_`, reports the seat and schedules
 * `Vanish`, and `OnFrame` shrinks and moves the object meanwhile. A bot's agent is enabled when
 * play starts and stopped at a fall or the round's end.
 */
#include "minigames/kit/pit_walker.h"

#include <algorithm>

#include "core/minigame/game_camera.h"
#include "core/session/palette.h"
#include "minigames/kit/effects.h"
#include "minigames/kit/fall_achievement.h"
#include "minigames/kit/last_standing_controller.h"

namespace tumbrelin {

void PitWalker::OnStart() {
  if (IsAIPlayer) points_ = WayPoints;
}

void PitWalker::OnPlayStarted() {
  if (IsAIPlayer) PathScript->SetEnabled(true);
}

const std::vector<Ref<Object>>& PitWalker::PlayerPoints() {
  // Drops references to points that have been destroyed, at each call, so callers get only live
  // ones.
  std::erase_if(points_, [](const Ref<Object>& point) { return !point; });
  return points_;
}

void PitWalker::OnFrame() {
  Walker::OnFrame();
  if (!IsDown_) return;
  // At a rate of 5, a frame of 0.02 s closes a tenth of the gap; the cap keeps a long frame from
  // shrinking past zero.
  const float shrink = std::min(1.f, ShrinkRate * Time::Delta());
  Self().SetScale(Lerp(Self().Scale(), Vec2(0), shrink));
  if (pit_) Self().SetPosition(MoveTowards(Self().Position(), pit_->Position(), DriftSpeed * Time::Delta()));
}

void PitWalker::OnTriggerEnter(const Contact& contact) {
  // Only its body falls, not a hammer or a reach that it holds out over a pit. Once out it stays out, however many
  // pits it touches; and once the round is over nobody falls.
  if (&contact.ownCollider->Self() != &Self() || !contact.other->HasTag(PitTag) || IsDown_ || !IsMove) return;
  Fall(*contact.other);
}

void PitWalker::Fall(Object& pit) {
  IsDown_ = true;
  pit_ = pit;
  CountFall(Keys::kIsPit, IsSoloHuman());
  if (!FallSounds.empty()) PlaySound(RandomLook().Pick(FallSounds), 0.8f);
  StopAgent();
  Self().Require<Body>().SetVelocity(Vec2(0));
  Look->Anim().Play(FigureClips::kFlail);
  Effects::Ring(Self().Position(), 0.6f, ColorOf(Owner));
  // The seat is out from here, but its object still counts in `Players()` until `Vanish` destroys
  // it.
  RoundController::Current<LastStandingController>().AddName(Owner);
  OnFall();
  CallAfter(kLetGo + kGone, &PitWalker::Vanish);
}

void PitWalker::Vanish() {
  Effects::Poof(Self().Position(), kWhite, 1.3f);
  PlaySound("round/out", 0.6f);
  ShakeCamera(0.15f);
  Self().Destroy();
}

void PitWalker::StopAgent() {
  if (!PathScript) return;
  PathScript->Stop();
  PathScript->SetEnabled(false);
}

void PitWalker::OnRoundOver(bool won) {
  Walker::OnRoundOver(won);
  StopAgent();
}

}  // namespace tumbrelin
