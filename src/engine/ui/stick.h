#pragma once

#include <optional>

#include "engine/ui/widget.h"

namespace tumbrelin {

/// An on-screen joystick.
class Stick : public Widget {
 public:
  /// A child, which rests at the local position zero.
  Ref<Object> Knob;
  float Travel = 70;  ///< Pixels from the centre to full tilt.

  /// Up to length 1, in screen directions however the stick is turned. Exactly 0 at rest or hidden, and otherwise never
  /// exactly on an axis.
  Vec2 Value() const { return IsLive() ? value_ : Vec2(0); }

  /// Where the seat's keys push it, in screen directions. A finger overrules them.
  void SetKeyTilt(Vec2 tilt);
  /// Where a finger would hold it at `value`.
  Vec2 PixelFor(Vec2 value) const;

  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerMove(const Pointer& pointer) override;
  void OnPointerUp(const Pointer& pointer, bool inside) override;
  bool KeepsPointer() const override { return true; }

 private:
  void Tilt(Vec2 value);
  /// One pixel of the screen along `direction` (y up), in its own space.
  Vec2 LocalStep(Vec2 direction) const;

  std::optional<int> finger_;
  Vec2 key_tilt_{0};
  Vec2 value_{0};
};

}  // namespace tumbrelin
