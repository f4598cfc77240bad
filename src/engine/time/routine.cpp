/*
 * Builds the conditions that routines wait on, and resumes a routine's coroutine once its present
 * condition holds or is empty.
 */
#include "engine/time/routine.h"

#include "engine/time/time.h"
#include "engine/time/timeline.h"

namespace tumbrelin {

Pause Wait(float seconds) {
  return {[due = Time::Now() + seconds - Timeline::kTolerance] { return Time::Now() >= due; }};
}

Pause WaitUnscaled(float seconds) {
  return {[due = Time::UnscaledNow() + seconds - Timeline::kTolerance] { return Time::UnscaledNow() >= due; }};
}

Pause NextFrame() { return {}; }
Pause WaitUntil(std::function<bool()> condition) { return {std::move(condition)}; }

bool Routine::Advance() {
  if (handle_.done()) return true;
  std::function<bool()>& isOver = handle_.promise().isOver;
  if (isOver && !isOver()) return false;
  // Cleared before resuming, because the next co_await stores its own condition here, which
  // clearing afterwards would wipe out.
  isOver = nullptr;
  handle_.resume();
  return handle_.done();
}

}  // namespace tumbrelin
