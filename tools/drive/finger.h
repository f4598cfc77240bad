#pragma once

#include <cstdint>

#include "engine/base/math.h"
#include "engine/objects/ref.h"

namespace tumbrelin {

class Button;
class Stick;
class Widget;

/// One of the driver's own fingers on the touch screen.
class Finger {
 public:
  /// The pointer ids below this are left to scripts.
  static constexpr int kFirstId = 100;

  Finger();
  Finger(const Finger&) = delete;

  bool IsDown() const { return down_; }

  /// Lifts first if it is down.
  void Press(Vec2 pixel);
  void Move(Vec2 pixel);
  void Lift();

  // These stay on a control that they already hold, so that it feels no release.
  void Tilt(Stick& stick, Vec2 tilt);
  void Hold(Button& button);

 private:
  void Grab(Widget& control, bool feelsFinger);

  int id_;
  bool down_ = false;
  Ref<Widget> control_;
  bool tilted_ = false;
  std::int64_t last_act_frame_ = -1;
};

}  // namespace tumbrelin
