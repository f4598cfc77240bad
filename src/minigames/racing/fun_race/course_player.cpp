/*
 * Moves a human's figure in `OnStep`, and turns and animates it with footsteps in `OnFrame`; a
 * hazard trigger destroys it.
 */
#include "minigames/racing/fun_race/course_player.h"

#include "core/figure/figure_clips.h"
#include "minigames/racing/fun_race/fun_race_tags.h"

namespace tumbrelin {
namespace {

constexpr float kTurnRate = 10;  ///< Of the way to the stick's direction, closed in a second.

}  // namespace

void CoursePlayer::OnStep() {
  if (!IsMove) {
    Look->Anim().Play(FigureClips::kIdle);
  } else if (!IsAIPlayer) {
    Self().Move(StickTilt() * MoveSpeed * Time::Delta());
  }
}

void CoursePlayer::OnFrame() {
  if (IsAIPlayer) return;
  const Vec2 stick = StickTilt();
  // Returning early keeps the figure facing the way it last walked.
  if (stick == Vec2(0)) {
    Steps.Rest();
    Look->Anim().Play(FigureClips::kIdle);
    return;
  }
  Steps.Walk();
  Look->Anim().Play(FigureClips::kRun);
  TurnTowards(stick, kTurnRate);
}

void CoursePlayer::OnTriggerEnter(const Contact& contact) {
  if (!contact.other->HasTag(FunRaceTags::kHazard)) return;
  // The effect copies position and rotation, so it is placed before the figure is destroyed.
  if (DeathEffect) DeathEffect(Scene::Current().Add("DeathEffect", Self().Position()).SetRotation(Self().Rotation()));
  Self().Destroy();
}

}  // namespace tumbrelin
