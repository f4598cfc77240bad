#pragma once

#include <cstdint>

/// Game time. Frames and physics steps have fixed lengths, whatever the display does.
namespace tumbrelin::Time {

inline constexpr float kFrame = 1.f / 60;
inline constexpr float kStep = 0.02f;

/// The scaled length of this frame, or `kStep` inside step and contact callbacks.
float Delta();
inline float UnscaledDelta() { return kFrame; }

/// Scaled seconds since the run began.
double Now();
double UnscaledNow();
/// Scaled seconds since the scene started, and the same with pauses included.
float SinceSceneStart();
double UnscaledSinceSceneStart();

std::int64_t FrameCount();
std::int64_t StepCount();
/// How far this frame lies between the last physics step and the next, 0 to 1.
float StepFraction();

/// At 0 physics and game time stand still, while frames go on.
float Scale();
void SetScale(float scale);

}  // namespace tumbrelin::Time
