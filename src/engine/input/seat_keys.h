#pragma once

#include <vector>

#include "engine/input/keyboard.h"
#include "engine/ui/stick.h"

namespace tumbrelin {

/// One seat's four keys and its game controller, standing in for a thumb on its stick and its buttons.
class SeatKeys {
 public:
  explicit SeatKeys(int pad) : pad_(pad) {}

  /// Both ignore the keys of other seats.
  void Down(KeyCode key);
  void Up(KeyCode key);
  void CancelAll();
  /// A controller's stick or d-pad tilts the stick as the keys do, and overrules them while it is off its centre.
  void PadTilt(Vec2 tilt);
  /// A controller's button presses what any of the keys presses.
  void PadButton(bool down);
  /// The controller is gone: what it held lets go, without a click.
  void PadLost();
  /// Whether the seat has a control that is shown and not covered.
  bool HasOpenControls() const { return !OpenControls().empty(); }
  /// Once a frame: a stick that appears, or is uncovered, follows the keys that are already down.
  void Update();
  /// Lets go of a widget.
  void Drop(const Widget& widget);

  /// The value of the stick that the keys tilt, or 0.
  Vec2 Axis() const { return stick_ ? stick_->Value() : Vec2(0); }

 private:
  Pointer Thumb(const Widget& widget) const;
  std::vector<Widget*> OpenControls() const;
  void Steer();
  void PressOpenControls();
  void Release(bool click);
  bool IsHeld() const { return !held_.empty() || pad_down_ || pad_tilt_ != Vec2(0); }

  int pad_;
  std::vector<KeyCode> held_;      // the oldest first
  std::vector<KeyCode> steering_;  // those of them that have reached the stick
  Ref<Stick> stick_;
  std::vector<Ref<Widget>> pressed_;
  Vec2 pad_tilt_{0};
  bool pad_down_ = false;
};

}  // namespace tumbrelin
