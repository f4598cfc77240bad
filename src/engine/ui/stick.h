#pragma once

#include "engine/ui/widget.h"

namespace tumbrelin {

/// An on-screen joystick.
class Stick : public Widget {
 public:
  Ref<Object> Knob;
  float Travel = 70;  ///< Pixels from the centre to full tilt.

  /// Up to length 1, in screen directions however the stick is turned. Exactly 0 at rest or hidden, and otherwise never
  /// exactly on an axis.
  Vec2 Value() const;
};

}  // namespace tumbrelin
