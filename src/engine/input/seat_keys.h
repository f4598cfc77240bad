#pragma once

#include <vector>

#include "engine/input/keyboard.h"
#include "engine/ui/stick.h"

namespace tumbrelin {

/// One seat's four keys, standing in for a thumb on its stick and its buttons.
class SeatKeys {
 public:
  explicit SeatKeys(int pad) : pad_(pad) {}

  /// Both ignore the keys of other seats.
  void Down(KeyCode key);
  void Up(KeyCode key);
  void CancelAll();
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
  void Release(bool click);

  int pad_;
  std::vector<KeyCode> held_;      // the oldest first
  std::vector<KeyCode> steering_;  // those of them that have reached the stick
  Ref<Stick> stick_;
  std::vector<Ref<Widget>> pressed_;
};

}  // namespace tumbrelin
