#include "minigames/elimination/block/block_player.h"

#include <algorithm>

#include "core/minigame/game_camera.h"
#include "core/session/palette.h"
#include "minigames/elimination/block/block_game_controller.h"
#include "minigames/elimination/block/block_tags.h"
#include "minigames/kit/effects.h"
#include "minigames/kit/fall_achievement.h"

namespace tumbrelin {

void BlockPlayer::OnStart() {
  if (IsAIPlayer) PlayerPoints = WayPoints;
}

void BlockPlayer::OnPlayStarted() {
  if (IsAIPlayer) PathScript->SetEnabled(true);
}

void BlockPlayer::Think() {
  std::erase_if(PlayerPoints, [](const Ref<Object>& point) { return !point; });
  // A point that it cannot quite reach, across a hole, counts once it is as near as it gets.
  const bool reached = Target && (Distance(Self().Position(), Target->Position()) < kReach ||
                                  (PathScript->Target == Target && PathScript->HasArrived()));
  if ((!Target || reached) && !PlayerPoints.empty()) {
    Target = Random().Pick(PlayerPoints);
    PathScript->Target = Target;
  }
  if (PathScript->Velocity() != Vec2(0)) Pace();
}

void BlockPlayer::OnFrame() {
  Walker::OnFrame();
  if (!IsDown_) return;
  const float shrink = std::min(1.f, kShrinkRate * Time::Delta());
  Self().SetScale(Lerp(Self().Scale(), Vec2(0), shrink));
}

void BlockPlayer::OnTriggerEnter(const Contact& contact) {
  // Once out it stays out, however many holes it touches; and once the round is over nobody falls.
  if (!contact.other->HasTag(BlockTags::kHole) || IsDown_ || !IsMove) return;
  Fall();
}

void BlockPlayer::Fall() {
  IsDown_ = true;
  CountFall(Keys::kIsPit, IsSoloHuman());
  PlaySound(RandomLook().Pick({"block/fall1", "block/fall2"}), 0.8f);
  StopAgent();
  Self().Require<Body>().SetVelocity(Vec2(0));
  Look->Anim().Play(FigureClips::kFlail);
  Effects::Ring(Self().Position(), 0.6f, ColorOf(Owner));
  RoundController::Current<BlockGameController>().AddName(Owner);
  CallAfter(kLetGo + kGone, &BlockPlayer::Vanish);
}

void BlockPlayer::Vanish() {
  Effects::Poof(Self().Position(), kWhite, 1.3f);
  PlaySound("round/out", 0.6f);
  ShakeCamera(0.15f);
  Self().Destroy();
}

void BlockPlayer::StopAgent() {
  if (!PathScript) return;
  PathScript->Stop();
  PathScript->SetEnabled(false);
}

void BlockPlayer::OnRoundOver(bool won) {
  Walker::OnRoundOver(won);
  StopAgent();
}

}  // namespace tumbrelin
