/*
 * Moves one shared `Timeline` forward and answers the `Time` queries from it. `BeginFrame` adds a
 * fixed frame length times the scale both to game time and to what physics still owes, and a
 * `TakeStep` that returns true pays off one `kStep` of that.
 */
#include "engine/time/time.h"

#include "engine/base/math.h"
#include "engine/base/services.h"
#include "engine/time/clock.h"
#include "engine/time/timeline.h"

namespace tumbrelin {
namespace {

/// Asked for by every animator, tween and walker in every frame, so the lookup of one already made is inline.
Timeline& Line() {
  Timeline* line = Services::Find<Timeline>();
  return line ? *line : Services::Get<Timeline>();
}

}  // namespace

void Timeline::BeginScene() {
  sceneStart = now;
  sceneStartFrame = frames;
  unstepped = 0;
}

void Timeline::BeginFrame() {
  ++frames;
  delta = static_cast<float>(kFrame * scale);
  now += kFrame * scale;
  unstepped += kFrame * scale;
}

bool Timeline::TakeStep() {
  // At scale 1 a frame adds about 0.0167, so the first gives no step and the next five give one
  // each, which brings the debt back to about 0. The tolerance lets that sixth frame count even if
  // its sum falls a hair under 0.02.
  inStep = scale > 0 && unstepped + kTolerance >= kStep;
  if (inStep) {
    unstepped -= kStep;
    ++steps;
  }
  return inStep;
}

float Time::Delta() {
  const Timeline& line = Line();
  return line.inStep ? kStep : line.delta;
}
double Time::Now() { return Line().now; }
// Multiplied out from the count, so that no rounding error piles up.
double Time::UnscaledNow() { return Line().frames * Timeline::kFrame; }
float Time::SinceSceneStart() {
  const Timeline& line = Line();
  return static_cast<float>(line.now - line.sceneStart);
}
double Time::UnscaledSinceSceneStart() {
  const Timeline& line = Line();
  return (line.frames - line.sceneStartFrame) * Timeline::kFrame;
}
std::int64_t Time::FrameCount() { return Line().frames; }
std::int64_t Time::StepCount() { return Line().steps; }
// The tolerance can leave `unstepped` slightly below 0, hence the clamp.
float Time::StepFraction() { return Clamp01(static_cast<float>(Line().unstepped / Timeline::kStep)); }
float Time::Scale() { return Line().scale; }
void Time::SetScale(float scale) { Line().scale = std::max(scale, 0.f); }

Clock& Clock::Current() {
  Clock* clock = Services::Find<Clock>();
  return clock ? *clock : Services::Provide<Clock>(std::make_shared<GameTimeClock>());
}

UtcTime GameTimeClock::UtcNow() const {
  return start_ + std::chrono::milliseconds(std::llround(Time::UnscaledNow() * 1000));
}

}  // namespace tumbrelin
