#pragma once

#include <cstdint>

namespace tumbrelin {

/// The state behind `Time`, which the runtime advances.
struct Timeline {
  static constexpr double kFrame = 1.0 / 60;
  static constexpr double kStep = 0.02;
  /// Sums of frames and steps are not exact; moments this close count as the same.
  static constexpr double kTolerance = 1e-4;

  double now = 0;
  double sceneStart = 0;
  double unstepped = 0;  ///< Game time that physics has yet to catch up on.
  std::int64_t frames = 0;
  std::int64_t steps = 0;
  std::int64_t sceneStartFrame = 0;
  float scale = 1;
  float delta = kFrame;
  bool inStep = false;

  void BeginScene();
  void BeginFrame();
  /// Whether another physics step is due in this frame; `inStep` follows the answer.
  bool TakeStep();
};

}  // namespace tumbrelin
