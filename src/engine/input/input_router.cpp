#include "engine/input/input_router.h"

#include <ranges>

#include "engine/input/focus_step.h"
#include "engine/render/camera.h"
#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"

namespace tumbrelin {
namespace {

/// The pointer id of Esc and Enter.
constexpr int kShortcut = -2;
/// The pointer id of a controller's south button on the focused button.
constexpr int kPadPress = -3;
/// A stick pushed further than this moves the focus once; it must come back under the second before it moves again.
constexpr float kFocusPush = 0.5f, kFocusRest = 0.3f;

constexpr Vec2 DirectionOf(PadButton button) {
  switch (button) {
    case PadButton::Up:
      return {0, 1};
    case PadButton::Down:
      return {0, -1};
    case PadButton::Left:
      return {-1, 0};
    case PadButton::Right:
      return {1, 0};
    default:
      return {0, 0};
  }
}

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
  if (pad_focus_ && !HitTest::IsReachable(*pad_focus_)) pad_focus_ = nullptr;
  // A screen that opens takes the focus over from the one that closed, unless somebody is playing with a controller.
  const bool playing = std::ranges::any_of(controllers_, [&](const Controller& each) { return SeatIsPlaying(each); });
  // Until it is pushed, it lands afresh in every frame: the rest of a screen may still be sliding or springing up.
  if (focus_wanted_ && !playing && (!pad_focus_ || focus_landed_)) MoveFocus(Vec2(0));
}

void InputRouter::PointerDown(int id, Vec2 pixel, PointerKind kind) {
  last_was_touch_ = kind == PointerKind::Touch;
  pad_focus_ = nullptr;
  focus_wanted_ = false;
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

void InputRouter::PadAttached(int controller) {
  if (FindController(controller)) return;
  int seat = 0;
  while (seat < Input::kPads && std::ranges::count(controllers_, seat, &Controller::seat)) ++seat;
  controllers_.push_back({.id = controller, .seat = seat < Input::kPads ? seat : -1});
}

void InputRouter::PadDetached(int controller) {
  Controller* found = FindController(controller);
  if (!found) return;
  if (found->seat >= 0) seats_[found->seat].PadLost();
  if (found->pressing) found->pressing->OnPointerUp(PointerOn(*found->pressing, kPadPress, {}), false);
  std::erase_if(controllers_, [&](const Controller& each) { return each.id == controller; });
}

void InputRouter::PadTilt(int controller, Vec2 tilt) {
  if (Controller* found = FindController(controller)) {
    found->stick = tilt;
    Tilted(*found);
  }
}

void InputRouter::PadPress(int controller, PadButton button, bool down) {
  Controller* found = FindController(controller);
  if (!found) return;
  last_was_touch_ = false;
  switch (button) {
    case PadButton::South:
      return PressSouth(*found, down);
    case PadButton::East:
      if (down && !SeatIsPlaying(*found)) ClickTopmost(&Button::IsBack);
      return;
    case PadButton::Start:
      // As Esc: the pause button in a round, the back button elsewhere.
      if (down) {
        focused_ = nullptr;
        ClickTopmost(&Button::IsBack);
      }
      return;
    default:
      found->dpad += (down ? 1.f : -1.f) * DirectionOf(button);
      return Tilted(*found);
  }
}

InputRouter::Controller* InputRouter::FindController(int id) {
  const auto found = std::ranges::find(controllers_, id, &Controller::id);
  return found == controllers_.end() ? nullptr : &*found;
}

int InputRouter::SeatOf(int controller) const {
  const auto found = std::ranges::find(controllers_, controller, &Controller::id);
  return found == controllers_.end() ? -1 : found->seat;
}

bool InputRouter::SeatIsPlaying(const Controller& controller) const {
  return controller.seat >= 0 && seats_[controller.seat].HasOpenControls();
}

void InputRouter::Tilted(Controller& controller) {
  last_was_touch_ = false;
  const Vec2 tilt = controller.dpad != Vec2(0) ? Normalized(controller.dpad) : controller.stick;
  if (SeatIsPlaying(controller)) return seats_[controller.seat].PadTilt(tilt);
  if (controller.seat >= 0) seats_[controller.seat].PadTilt(Vec2(0));
  if (Length(tilt) < kFocusRest) controller.pushed = false;
  if (Length(tilt) < kFocusPush || std::exchange(controller.pushed, true)) return;
  MoveFocus(tilt);
}

void InputRouter::PressSouth(Controller& controller, bool down) {
  if (down) {
    controller.southOnSeat = SeatIsPlaying(controller);
    if (controller.southOnSeat) return seats_[controller.seat].PadButton(true);
    auto* focus = dynamic_cast<Button*>(pad_focus_.Get());
    if (!focus) return MoveFocus(Vec2(0));
    controller.pressing = focus;
    return focus->OnPointerDown(PointerOn(*focus, kPadPress, HitTest::CentreOf(focus->Self())));
  }
  if (controller.southOnSeat) return seats_[controller.seat].PadButton(false);
  if (Button* pressed = std::exchange(controller.pressing, nullptr).Get()) {
    pressed->OnPointerUp(PointerOn(*pressed, kPadPress, HitTest::CentreOf(pressed->Self())),
                         pressed->IsUsable() && HitTest::IsReachable(*pressed));
  }
}

std::vector<Button*> InputRouter::Focusable() const {
  std::vector<Button*> buttons;
  for (Widget* widget : HitTest::LiveWidgets()) {
    auto* button = dynamic_cast<Button*>(widget);
    // A seat's own button is worked by its stick and button, not by the focus.
    if (button && button->Pad < 0 && button->IsUsable() && HitTest::IsReachable(*button)) buttons.push_back(button);
  }
  return buttons;
}

namespace {

/// Glides a list that holds the focus until the focused button stands in its middle, as near as its ends allow, so that
/// its neighbours on either side are in view for the next step.
void ScrollToFocus(const Widget& focus) {
  constexpr float kGlideSeconds = 0.2f;
  for (Object* object = focus.Self().Parent(); object; object = object->Parent()) {
    auto* list = object->Get<ScrollView>();
    if (!list) continue;
    const Vec2 at = Screen::LocalPointAt(*object, HitTest::CentreOf(focus.Self()));
    const Vec2 middle = object->Require<UiRect>().Local().Centre();
    const float ahead = list->Axis() == ScrollAxis::Vertical ? middle.y - at.y : at.x - middle.x;
    list->GlideTo(std::clamp(list->Position() + ahead, 0.f, list->Range()), kGlideSeconds);
    return;
  }
}

}  // namespace

/// With no focus yet, or a push of no direction, it lands on the default button, or else on the one nearest the middle
/// that is not a back button.
void InputRouter::MoveFocus(Vec2 direction) {
  focus_wanted_ = true;
  const std::vector<Button*> buttons = Focusable();
  if (buttons.empty()) return;
  std::vector<Vec2> centres;
  for (const Button* button : buttons) centres.push_back(HitTest::CentreOf(button->Self()));
  const auto* focus = dynamic_cast<Button*>(pad_focus_.Get());
  const auto at = focus ? std::ranges::find(buttons, focus) : buttons.end();
  focus_landed_ = at == buttons.end() || direction == Vec2(0);
  if (focus_landed_) {
    const auto chosen = std::ranges::find_if(buttons, &Button::IsDefault);
    if (chosen != buttons.end()) {
      pad_focus_ = *chosen;
      return;
    }
    const Vec2 middle = Screen::Size() / 2.f;
    const auto cost = [&](int i) { return Distance(centres[i], middle) + (buttons[i]->IsBack ? 1e6f : 0); };
    const auto nearest = std::ranges::min(std::views::iota(0, static_cast<int>(buttons.size())), {}, cost);
    pad_focus_ = buttons[nearest];
    return;
  }
  // The stick is y up; the window's pixels are y down.
  const int next = FocusStep(centres[at - buttons.begin()], {direction.x, -direction.y}, centres);
  if (next < 0) return;
  pad_focus_ = buttons[next];
  ScrollToFocus(*buttons[next]);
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
  if (pad_focus_.Get() == &widget) pad_focus_ = nullptr;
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

const Widget* Input::PadFocus() { return InputRouter::Current().PadFocus(); }

bool Input::WasPressed(DebugKey key) {
  const KeyCode code = key == DebugKey::A ? KeyCode::A : key == DebugKey::Q ? KeyCode::Q : KeyCode::Space;
  return Runtime::Current().Options().debugKeys && InputRouter::Current().WasPressed(code);
}

}  // namespace tumbrelin
