#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/input/keyboard.h"

namespace tumbrelin {

class Button;
class Stick;
class Widget;

enum class PointerKind { Touch, Mouse };

/// A game controller's buttons that the game heeds, named by where they sit.
enum class PadButton { South, East, Start, Up, Down, Left, Right };

/// Where the platform, the driver and tests hand input in. It is queued, and delivered in order at the start of the
/// next frame, whatever the time scale. Pixels are the window's, from its top left corner.
namespace InputFeed {

/// The id of the mouse. Fingers count from 0.
inline constexpr int kMouse = -1;

void PointerDown(int id, Vec2 pixel, PointerKind kind = PointerKind::Touch);
void PointerMove(int id, Vec2 pixel);
/// Lifts it where it last was.
void PointerUp(int id);
/// Takes it away without a click.
void PointerCancel(int id);
/// Where the mouse is, or nothing once it has left the window.
void Hover(std::optional<Vec2> pixel);
/// Notches of the wheel, under the mouse: y is positive away from the player, x to the right.
void Wheel(Vec2 notches);

/// A key that is already down repeats, which only a text field heeds.
void KeyDown(KeyCode key);
void KeyUp(KeyCode key);
/// Typed UTF-8, for the text field that has the focus.
void TextInput(std::string text);
/// Lets go of every finger and key, without clicks.
void FocusLost();

/// Game controllers, by an id that the platform gives each. The first controller takes the first seat that has none;
/// a controller that goes leaves its seat its keys and touch.
void PadAttached(int controller);
void PadDetached(int controller);
/// The left stick, y up, up to length 1 and exactly 0 in its dead zone.
void PadTilt(int controller, Vec2 tilt);
void PadPress(int controller, PadButton button, bool down);

/// Whether a text field has the focus.
bool WantsText();

/// The widget that a finger on this pixel would work; null if there is none, or it is covered, locked or switched off.
Widget* WidgetAt(Vec2 pixel);
/// Every live widget, the topmost first, covered or not.
std::vector<Widget*> LiveWidgets();
/// Where the middle of a widget is seen.
Vec2 CentreOf(const Widget& widget);
/// Whether a finger on its middle would work it.
bool IsReachable(const Widget& widget);

/// A seat's topmost live stick and button, covered or not; null if it has none.
Stick* StickOf(int pad);
Button* ButtonOf(int pad);
/// Where a finger holds a stick at `value` (y up, up to length 1).
Vec2 PixelForTilt(const Stick& stick, Vec2 value);

}  // namespace InputFeed
}  // namespace tumbrelin
