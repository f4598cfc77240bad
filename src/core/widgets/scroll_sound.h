#pragma once

#include "engine/audio/audio.h"
#include "engine/objects/object.h"

namespace tumbrelin {

/// Ticks whenever its object, the content of a list, has moved far enough from where it last ticked.
class ScrollSound : public Component {
 public:
  std::string SourceClip = "ui/tick";
  float Offset = 4.5f;  // units

 private:
  void OnEnabled() override { start_pos_.reset(); }
  void OnFrame() override {
    constexpr float kVolume = 0.5f;
    // Counted within the list, so that a popup that springs up does not tick.
    const Vec2 position = Self().LocalPosition() / kPixelsPerUnit;
    if (start_pos_ && Distance(position, *start_pos_) <= Offset) return;
    if (std::exchange(start_pos_, position)) PlaySound(SourceClip, kVolume);
  }

  std::optional<Vec2> start_pos_;
};

}  // namespace tumbrelin
