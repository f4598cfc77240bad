/*
 * Keeps delayed calls and routines as shared tasks tied to an owner, and runs those that are due.
 * Cancelling, finishing or losing the owner only turns a task off; Sweep does the erasing, so
 * entries stay in place while Run works through them.
 */
#include "engine/time/scheduler.h"

#include <algorithm>

#include "engine/base/services.h"
#include "engine/time/time.h"
#include "engine/time/timeline.h"

namespace tumbrelin {
namespace {

template <class T>
T& Enlist(std::vector<std::shared_ptr<T>>& tasks, const Referable& owner) {
  T& task = *tasks.emplace_back(std::make_shared<T>());
  task.owner = &owner;
  task.lifetime = owner;
  return task;
}

template <class Tasks>
void EndAll(Tasks& tasks, const Referable& owner) {
  for (const auto& task : tasks) {
    if (task->owner == &owner) task->over = true;
  }
}

}  // namespace

Scheduler& Scheduler::Current() { return Services::Get<Scheduler>(); }

Timer Scheduler::AddCall(const Referable& owner, float delay, std::optional<float> period, std::function<void()> call) {
  Call& added = Enlist(calls_, owner);
  added.due = Time::Now() + delay;
  added.period = period;
  added.function = std::move(call);
  return Timer(calls_.back());
}

Timer Scheduler::StartRoutine(const Referable& owner, Routine routine) {
  Running& added = Enlist(routines_, owner);
  // Taken before the first advance, since the routine may start others and back() would then be
  // one of theirs.
  const Timer timer(routines_.back());
  added.lastFrame = Time::FrameCount();
  if (added.routine.emplace(std::move(routine)).Advance()) added.over = true;
  return timer;
}

void Scheduler::CancelCalls(const Referable& owner) { EndAll(calls_, owner); }
void Scheduler::StopRoutines(const Referable& owner) { EndAll(routines_, owner); }

void Scheduler::Run() {
  const double now = Time::Now();
  // Gathered before any is made, so a call added by another waits for the next Run.
  std::vector<Call*> due;
  for (const auto& call : calls_) {
    const bool pausedRepeat = call->period && Time::Delta() == 0;
    if (call->due <= now + Timeline::kTolerance && !pausedRepeat) due.push_back(call.get());
  }
  std::ranges::stable_sort(due, {}, &Call::due);
  for (Call* call : due) {
    // An earlier call in this pass may have cancelled this one or ended its owner.
    if (!call->IsOn()) continue;
    if (call->period) {
      // A period of about a frame must not drift until it skips one.
      const bool everyFrame = *call->period < 1.1f * Time::kFrame;
      // Longer periods count from the due time: one of 0.5 due at 2.0 but called at 2.02 is next
      // due at 2.5. After a long gap now wins, which prevents a backlog.
      call->due = everyFrame ? now : std::max(call->due + *call->period, now);
    } else {
      call->over = true;
    }
    call->function();
  }

  // Goes by index because a routine may start others and grow the list; those carry this frame's
  // number and are skipped.
  for (std::size_t i = 0; i < routines_.size(); ++i) {
    Running& running = *routines_[i];
    if (!running.IsOn() || running.lastFrame == Time::FrameCount()) continue;
    running.lastFrame = Time::FrameCount();
    if (running.routine->Advance()) running.over = true;
  }
}

void Scheduler::Sweep() {
  const auto isOff = [](const auto& task) { return !task->IsOn(); };
  std::erase_if(calls_, isOff);
  std::erase_if(routines_, isOff);
}

}  // namespace tumbrelin
