#include "engine/input/input_router.h"

#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/text_field.h"

namespace tumbrelin {
namespace {

/// The pointer id of Esc and Enter.
constexpr int kShortcut = -2;

}  // namespace

void InputRouter::BeginFrame() {
  pressed_now_.clear();
  pointers_.DropUnusable();
  for (SeatKeys& seat : seats_) seat.Update();
  for (const auto& event : std::exchange(queue_, {})) {
    event(*this);
    // What one event has opened must be awake to cover the next.
    Scene::Current().Settle();
  }
  hovered_ = mouse_ && !last_was_touch_ ? HitTest::WidgetAt(*mouse_) : nullptr;
}

void InputRouter::PointerDown(int id, Vec2 pixel, PointerKind kind) {
  last_was_touch_ = kind == PointerKind::Touch;
  Object* touched = HitTest::TopAt(pixel);
  if (focused_ && touched != &focused_->Self()) focused_ = nullptr;
  pointers_.Down(id, pixel, touched);
}

void InputRouter::Wheel(Vec2 notches) {
  last_was_touch_ = false;
  for (const Object* object = mouse_ ? HitTest::TopAt(*mouse_) : nullptr; object; object = object->Parent()) {
    Widget* widget = HitTest::WidgetOn(*object);
    if (widget && widget->IsUsable() && widget->OnWheel(notches)) return;
  }
}

void InputRouter::KeyDown(KeyCode key) {
  last_was_touch_ = false;
  const bool repeat = std::ranges::count(keys_down_, key) > 0;
  if (!repeat) keys_down_.push_back(key);
  // A held Enter that has opened a field must not go on to submit it.
  if (repeat && (key == KeyCode::Enter || key == KeyCode::Escape)) return;
  if (key == KeyCode::Escape) {
    focused_ = nullptr;
    return ClickTopmost(&Button::IsBack);
  }
  if (TextField* field = Focused()) return field->OnKey(key);
  if (repeat) return;
  if (key == KeyCode::Enter) return ClickTopmost(&Button::IsDefault);
  pressed_now_.push_back(key);
  for (SeatKeys& seat : seats_) seat.Down(key);
}

void InputRouter::KeyUp(KeyCode key) {
  std::erase(keys_down_, key);
  for (SeatKeys& seat : seats_) seat.Up(key);
}

void InputRouter::TextInput(std::string_view text) {
  if (TextField* field = Focused()) field->OnText(text);
}

void InputRouter::ReleaseAll() {
  keys_down_.clear();
  pointers_.CancelAll();
  for (SeatKeys& seat : seats_) seat.CancelAll();
}

void InputRouter::ClickTopmost(bool Button::*role) {
  for (Widget* widget : HitTest::LiveWidgets()) {
    auto* button = dynamic_cast<Button*>(widget);
    if (!button || !(button->*role) || !HitTest::IsReachable(*button)) continue;
    const Pointer pointer = PointerOn(*button, kShortcut, HitTest::CentreOf(button->Self()));
    button->OnPointerDown(pointer);
    return button->OnPointerUp(pointer, button->IsUsable());
  }
}

void InputRouter::Drop(const Widget& widget) {
  if (focused_.Get() == &widget) focused_ = nullptr;
  if (hovered_.Get() == &widget) hovered_ = nullptr;
  pointers_.Drop(widget);
  for (SeatKeys& seat : seats_) seat.Drop(widget);
}

TextField* InputRouter::Focused() const {
  return focused_ && focused_->IsUsable() ? static_cast<TextField*>(focused_.Get()) : nullptr;
}

void InputRouter::SetFocus(TextField* field) { focused_ = field; }

Vec2 InputRouter::Axis(int pad) const {
  if (pad < 0 || pad >= Input::kPads) return Vec2(0);
  const Vec2 touched = pointers_.Axis(pad);
  return touched != Vec2(0) ? touched : seats_[pad].Axis();
}

bool InputRouter::IsHeld(int pad) const {
  if (pad < 0 || pad >= Input::kPads) return false;
  return pointers_.Holds(pad) || seats_[pad].Axis() != Vec2(0);
}

Vec2 Input::Axis(int pad) { return InputRouter::Current().Axis(pad); }

bool Input::IsHeld(int pad) { return InputRouter::Current().IsHeld(pad); }

bool Input::LastWasTouch() { return InputRouter::Current().LastWasTouch(); }

bool Input::WasPressed(DebugKey key) {
  const KeyCode code = key == DebugKey::A ? KeyCode::A : key == DebugKey::Q ? KeyCode::Q : KeyCode::Space;
  return Runtime::Current().Options().debugKeys && InputRouter::Current().WasPressed(code);
}

}  // namespace tumbrelin
