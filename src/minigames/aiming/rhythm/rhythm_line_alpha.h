#pragma once

#include "engine/engine.h"

namespace tumbrelin {

/// Hides a lane's glow as soon as the lane is shown, so that only a nice hit's flash brings it up.
class RhythmLineAlpha : public Component {
 public:
  static constexpr float kDelay = 0.01f;  // seconds

 private:
  void OnStart() override {
    CallAfter(kDelay, [this] { Self().SetOpacity(0); });
  }
};

}  // namespace tumbrelin
