/*
 * The way in for raw input, and a place to ask what is on screen. Events are packed as calls and
 * handed to the router's queue, while questions go straight to `HitTest`, the router or the
 * control and are answered at once. An answer therefore need not reflect an event that was only
 * just queued.
 */
#include "engine/input/input_feed.h"

#include "engine/input/input_router.h"
#include "engine/ui/button.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/stick.h"

namespace tumbrelin::InputFeed {
namespace {

template <class Method, class... Args>
void Queue(Method method, Args... args) {
  // Captures copies, so the arguments may outlive the caller's own. A method pointer carries no
  // default arguments and cannot be picked from overloads, so each call spells out every argument
  // and the router's methods need distinct names.
  InputRouter::Current().Queue([=](InputRouter& router) { (router.*method)(args...); });
}

template <class T>
T* ControlOf(int pad) {
  for (Widget* widget : HitTest::ControlsOf(pad)) {
    // The first match in the order of `ControlsOf` wins, and classes derived from `T` match too.
    if (auto* control = dynamic_cast<T*>(widget)) return control;
  }
  return nullptr;
}

}  // namespace

void PointerDown(int id, Vec2 pixel, PointerKind kind) { Queue(&InputRouter::PointerDown, id, pixel, kind); }
void PointerMove(int id, Vec2 pixel) { Queue(&InputRouter::PointerMove, id, pixel); }
void PointerUp(int id) { Queue(&InputRouter::PointerUp, id, false); }
// Shares the router's `PointerUp` with a normal release; only the last argument tells them apart.
void PointerCancel(int id) { Queue(&InputRouter::PointerUp, id, true); }
void Hover(std::optional<Vec2> pixel) { Queue(&InputRouter::Hover, pixel); }
void Wheel(Vec2 notches) { Queue(&InputRouter::Wheel, notches); }
void KeyDown(KeyCode key) { Queue(&InputRouter::KeyDown, key); }
void KeyUp(KeyCode key) { Queue(&InputRouter::KeyUp, key); }
void TextInput(std::string text) { Queue(&InputRouter::TextInput, std::move(text)); }
void FocusLost() { Queue(&InputRouter::ReleaseAll); }
void PadAttached(int controller) { Queue(&InputRouter::PadAttached, controller); }
void PadDetached(int controller) { Queue(&InputRouter::PadDetached, controller); }
void PadTilt(int controller, Vec2 tilt) { Queue(&InputRouter::PadTilt, controller, tilt); }
void PadPress(int controller, PadButton button, bool down) { Queue(&InputRouter::PadPress, controller, button, down); }

bool WantsText() { return InputRouter::Current().Focused() != nullptr; }

Widget* WidgetAt(Vec2 pixel) { return HitTest::WidgetAt(pixel); }
std::vector<Widget*> LiveWidgets() { return HitTest::LiveWidgets(); }
Vec2 CentreOf(const Widget& widget) { return HitTest::CentreOf(widget.Self()); }
bool IsReachable(const Widget& widget) { return HitTest::IsReachable(widget); }

// Null when the seat has no such control, so check before passing the result on to `PixelForTilt`,
// which takes a reference.
Stick* StickOf(int pad) { return ControlOf<Stick>(pad); }
Button* ButtonOf(int pad) { return ControlOf<Button>(pad); }
Vec2 PixelForTilt(const Stick& stick, Vec2 value) { return stick.PixelFor(value); }

}  // namespace tumbrelin::InputFeed
