#pragma once

#include "engine/objects/event.h"
#include "engine/ui/rect.h"

namespace tumbrelin {

/// A finger, or the mouse, on a widget.
struct Pointer {
  int id = 0;
  Vec2 pixel{0};
  Vec2 local{0};  ///< In the widget's own space.
};

/// What takes touches within its object's `UiRect`. The topmost widget under a finger keeps it until it lifts.
class Widget : public Component {
 public:
  /// When false it still covers what lies under it.
  bool Interactable = true;
  /// The seat whose keys work it, 0 to 3, or -1.
  int Pad = -1;

  virtual void OnPointerDown(const Pointer&) {}
  virtual void OnPointerMove(const Pointer&) {}
  /// `inside` is false if the finger has slid off, or was taken away.
  virtual void OnPointerUp(const Pointer&, bool /*inside*/) {}
  /// Asked while a finger is on one of its descendants. On true that loses the finger, which goes down here instead.
  virtual bool StealsPointer(const Pointer& /*start*/, const Pointer& /*now*/) const { return false; }
  /// Whether it follows drags itself, so that nothing may steal its finger.
  virtual bool KeepsPointer() const { return false; }
  /// The wheel turned over it or a descendant. False passes that on to the widget around it.
  virtual bool OnWheel(Vec2 /*notches*/) { return false; }

  /// Live, interactable and not locked.
  bool IsUsable() const;

 protected:
  /// Lets go of its fingers and keys.
  void OnDisabled() override;
};

}  // namespace tumbrelin
