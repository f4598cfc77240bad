/*
 * Advances a clip's time each frame, poses the object through a disabled Animator and calls the
 * cues passed. Play creates the state that OnFrame advances, and Stop discards it; without a state
 * nothing moves.
 */
#include "foundation/ui/effects/simple_animation.h"

#include "engine/time/time.h"

namespace tumbrelin {

bool AnimationEventUtilities::IsTimeForEvent(float eventTime, float lastTime, float time) {
  if (lastTime == time) return false;
  // After a wrap the range is split in two: going from 1.9 to 0.1 takes in cues at 1.95 and 0, but
  // not 1.
  return lastTime < time ? lastTime < eventTime && eventTime <= time : eventTime <= time || lastTime < eventTime;
}

void SimpleAnimation::OnAttached() {
  // Switched off, it only poses.
  poser_ = Self().Add<Animator>();
  poser_->BlendTime = 0;
  poser_->SetEnabled(false);
}

void SimpleAnimation::OnCreated() {
  if (EventType == Event::Created) Play(Mode);
}

void SimpleAnimation::OnEnabled() {
  if (EventType == Event::Enabled) Play(Mode);
}

void SimpleAnimation::SetClip(Clip clip) {
  Stop();
  clip_ = std::move(clip);
}

void SimpleAnimation::Play(WrapMode mode) {
  if (!clip_) return Stop();
  state_ = State{mode};
  poser_->Add(*clip_).Restart(clip_->name);
}

void SimpleAnimation::Complete() {
  // The new state runs forwards, so a ping-pong on its way back turns round at its current time.
  if (state_) state_ = State{WrapMode::Once, state_->time};
}

void SimpleAnimation::OnFrame() {
  if (!state_ || state_->mode == WrapMode::ClampForever) return;
  const float length = clip_->length;
  const float last = state_->time;
  const bool wasBackwards = state_->backwards;
  float time = last + (IgnoreTimeScale ? Time::UnscaledDelta() : Time::Delta()) * (wasBackwards ? -1 : 1);
  bool complete = false;
  if (state_->mode == WrapMode::Loop) {
    time = length > 0 ? std::fmod(time, length) : 0;
  } else if (time < 0 || time > length) {
    time = std::clamp(time, 0.f, length);
    state_->backwards = !wasBackwards;
    complete = state_->mode != WrapMode::PingPong;
  }
  state_->time = time;
  // Before the pose and the cues, which may start it again.
  if (complete) Stop();
  poser_->Seek(time);
  if (wasBackwards) return;
  // Copied, since a cue may call SetClip and replace the clip being looped over.
  for (const Clip::Cue& cue : std::vector(clip_->cues)) {
    if (AnimationEventUtilities::IsTimeForEvent(cue.time, last, time)) cue.call(Self());
  }
}

}  // namespace tumbrelin
