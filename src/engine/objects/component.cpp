/*
 * Takes a component through its life by comparing what it should be with what it was last told.
 * Changes to its switch or its object's activity end in `Sync`, which can be called at any time
 * and does nothing if all is up to date. Timed calls and routines are handed to the scheduler with
 * the component as their owner.
 */
#include "engine/objects/component.h"

#include "engine/objects/scene.h"
#include "engine/time/scheduler.h"

namespace tumbrelin {

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (created_) Sync();
}

void Component::Sync() {
  Scene& scene = Scene::Current();
  if (!created_) {
    if (!self_->IsActive()) return;
    if (scene.build_depth_ > 0) return scene.to_wake_.push_back(this);
    created_ = true;
    OnCreated();
  }
  // Worked out after `OnCreated`, which may have disabled the component: then neither `OnEnabled`
  // nor `OnDisabled` is called.
  const bool live = enabled_ && self_->IsActive();
  if (live == live_) return;
  // Noted before the callbacks, so that a `Sync` from within one compares with the new state.
  live_ = live;
  if (!live && self_->IsActive()) {
    scene.SwitchedOff(*this);
  } else {
    scene.LiveChanged(*self_);
  }
  if (!live) return OnDisabled();
  if (!started_) scene.to_start_.push_back(this);
  OnEnabled();
}

Timer Component::CallAfter(float seconds, std::function<void()> call) {
  return Scheduler::Current().AddCall(*this, seconds, std::nullopt, std::move(call));
}

Timer Component::CallEvery(float first, float period, std::function<void()> call) {
  return Scheduler::Current().AddCall(*this, first, period, std::move(call));
}

void Component::CancelCalls() { Scheduler::Current().CancelCalls(*this); }

Timer Component::StartRoutine(Routine routine) {
  if (!self_->IsActive()) return {};
  return Scheduler::Current().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutines() { Scheduler::Current().StopRoutines(*this); }

}  // namespace tumbrelin
