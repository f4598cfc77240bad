#pragma once

#include <string_view>

#include "engine/base/math.h"

namespace tumbrelin {

class Widget;

enum class DebugKey { A, Space, Q };

/// What game code may ask about input. Everything else comes through widgets.
namespace Input {

inline constexpr int kPads = 4;

/// The value of a seat's live stick, or exactly 0.
Vec2 Axis(int pad);
/// Whether a finger or a key is on a seat's live stick, also where it reads 0: a thumb that lands on its centre.
bool IsHeld(int pad);

/// Controls show their keys unless this is true.
bool LastWasTouch();
/// The caps of a seat's four keys, in the order up, left, down, right: "WASD", "↑←↓→".
std::string_view KeyCap(int pad, int index);

/// The button that a game controller has moved the focus to, if any.
const Widget* PadFocus();

/// Pressed in this frame. Always false unless the game was started with debug keys.
bool WasPressed(DebugKey key);

}  // namespace Input
}  // namespace tumbrelin
