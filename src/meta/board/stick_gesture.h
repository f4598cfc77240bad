#pragma once

#include "core/session/seat.h"
#include "engine/input/input.h"
#include "engine/time/time.h"

namespace tumbrelin {

/// Tells a tap on a seat's stick from a hold. On the board a tap acts and a hold steers.
class StickGesture {
 public:
  struct Reading {
    bool tapped = false;
    Vec2 tilt{0};  ///< Zero until the stick has been held for longer than a tap.

    bool Steers() const { return tilt != Vec2(0); }
  };

  /// Once a frame.
  Reading Read(Seat seat) {
    const Vec2 tilt = Input::Axis(Index(seat));
    // A thumb that lands on the knob reads no tilt, but it is a tap all the same.
    if (!Input::IsHeld(Index(seat))) {
      const float held = std::exchange(ClickTimer, 0);
      return {.tapped = held > 0 && held <= kLongestTap};
    }
    ClickTimer += Time::Delta();
    return {.tilt = ClickTimer > kLongestTap ? tilt : Vec2(0)};
  }
  void Reset() { ClickTimer = 0; }

 private:
  static constexpr float kLongestTap = 0.2f;  // seconds

  float ClickTimer = 0;
};

}  // namespace tumbrelin
