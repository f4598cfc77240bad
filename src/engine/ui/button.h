#pragma once

#include "engine/ui/widget.h"

namespace tumbrelin {

/// Gives press, release and, if the finger lifts on it, click. Every press is followed by a release, also when the
/// button is hidden meanwhile. It has no look of its own.
class Button : public Widget {
 public:
  Event<> Pressed;
  Event<> Released;
  Event<> Clicked;
  /// Esc clicks the topmost such button that a finger could reach.
  bool IsBack = false;
  /// Enter does the same for these.
  bool IsDefault = false;

  bool IsHeld() const { return holds_ > 0; }
  /// The mouse rests on it, or a game controller has the focus on it.
  bool IsHovered() const;

  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerUp(const Pointer& pointer, bool inside) override;

 private:
  int holds_ = 0;
};

}  // namespace tumbrelin
