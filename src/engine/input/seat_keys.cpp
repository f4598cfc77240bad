/*
 * Turns a seat's held keys and controller into a tilt of its stick and presses of its other
 * controls. A change of keys or tilt runs Steer, which picks the seat's first open stick and sets
 * its tilt. A key or the controller's button also presses every open control that is not a stick,
 * and these stay pressed until the last key and that button are up. Update steers again in each
 * frame while something is held, since controls may open or close meanwhile.
 */
#include "engine/input/seat_keys.h"

#include "engine/input/input.h"
#include "engine/input/pointers.h"
#include "engine/ui/hit_test.h"

namespace tumbrelin {
namespace {

constexpr Vec2 kUp{0, 1}, kLeft{-1, 0}, kDown{0, -1}, kRight{1, 0};

struct Binding {
  KeyCode key;
  int pad;
  Vec2 direction;
};

// clang-format off
constexpr Binding kBindings[] = {
    {KeyCode::W, 0, kUp},  {KeyCode::A, 0, kLeft},    {KeyCode::S, 0, kDown},    {KeyCode::D, 0, kRight},
    {KeyCode::Up, 1, kUp}, {KeyCode::Left, 1, kLeft}, {KeyCode::Down, 1, kDown}, {KeyCode::Right, 1, kRight},
    {KeyCode::I, 2, kUp},  {KeyCode::J, 2, kLeft},    {KeyCode::K, 2, kDown},    {KeyCode::L, 2, kRight},
    {KeyCode::T, 3, kUp},  {KeyCode::F, 3, kLeft},    {KeyCode::G, 3, kDown},    {KeyCode::H, 3, kRight},
    {KeyCode::Numpad8, 3, kUp},   {KeyCode::Numpad4, 3, kLeft}, {KeyCode::Numpad6, 3, kRight},
    {KeyCode::Numpad5, 3, kDown}, {KeyCode::Numpad2, 3, kDown},
};
// clang-format on

constexpr std::string_view kCaps[Input::kPads][4] = {
    {"W", "A", "S", "D"}, {"↑", "←", "↓", "→"}, {"I", "J", "K", "L"}, {"T", "F", "G", "H"}};

/// Pointer ids count down from here, clear of the fingers' and the mouse's.
constexpr int kFirstThumb = -10;

const Binding* BindingOf(KeyCode key) {
  const auto found = std::ranges::find(kBindings, key, &Binding::key);
  return found == std::end(kBindings) ? nullptr : found;
}

/// Of two opposite keys the later wins, so that turning round never passes through 0.
Vec2 TiltOf(const std::vector<KeyCode>& keys) {
  Vec2 tilt(0);
  for (KeyCode key : keys) {
    // There is no null check: the lists take only keys for which Down has found a binding.
    const Vec2 direction = BindingOf(key)->direction;
    const int axis = direction.x != 0 ? 0 : 1;
    // Overwrites rather than adds: A and then D gives x = 1, not 0. W with D gives (1, 1), which
    // is normalised to about (0.71, 0.71).
    tilt[axis] = direction[axis];
  }
  return Normalized(tilt);
}

}  // namespace

std::string_view Input::KeyCap(int pad, int index) {
  return pad >= 0 && pad < kPads && index >= 0 && index < 4 ? kCaps[pad][index] : "";
}

// The id differs by seat, -10 for seat 0 down to -13 for seat 3, and the pixel is the widget's
// middle.
Pointer SeatKeys::Thumb(const Widget& widget) const {
  return PointerOn(widget, kFirstThumb - pad_, HitTest::CentreOf(widget.Self()));
}

std::vector<Widget*> SeatKeys::OpenControls() const {
  std::vector<Widget*> controls = HitTest::ControlsOf(pad_);
  std::erase_if(controls, [](const Widget* widget) { return !widget->IsUsable() || HitTest::IsBlocked(*widget); });
  return controls;
}

void SeatKeys::Down(KeyCode key) {
  const Binding* binding = BindingOf(key);
  if (!binding || binding->pad != pad_) return;
  held_.push_back(key);
  // Steers before the presses, whose callbacks may hide or cover the stick.
  Steer();
  PressOpenControls();
}

void SeatKeys::PadTilt(Vec2 tilt) {
  pad_tilt_ = tilt;
  Steer();
}

void SeatKeys::PadButton(bool down) {
  // A report that changes nothing is ignored. On a real release, keys that are still held keep the
  // controls pressed.
  if (std::exchange(pad_down_, down) == down) return;
  if (down) return PressOpenControls();
  if (held_.empty()) Release(true);
}

void SeatKeys::PadLost() {
  pad_tilt_ = Vec2(0);
  Steer();
  if (std::exchange(pad_down_, false) && held_.empty()) Release(false);
}

void SeatKeys::PressOpenControls() {
  for (Widget* widget : OpenControls()) {
    // An earlier press of this loop may have hidden it.
    if (!widget->IsUsable() || dynamic_cast<Stick*>(widget) || std::ranges::count(pressed_, Ref(widget))) continue;
    pressed_.push_back(widget);
    widget->OnPointerDown(Thumb(*widget));
  }
}

void SeatKeys::Up(KeyCode key) {
  if (!std::erase(held_, key)) return;
  // With A held under a later D, letting go of D turns the stick back to the left, as A is still
  // in the list.
  std::erase(steering_, key);
  Steer();
  if (held_.empty() && !pad_down_) Release(true);
}

void SeatKeys::CancelAll() {
  held_.clear();
  pad_tilt_ = Vec2(0);
  pad_down_ = false;
  // Steer refills this list only when it finds an open stick, so without this line a covered stick
  // would keep its tilt.
  steering_.clear();
  Steer();
  Release(false);
}

void SeatKeys::Release(bool click) {
  // The list is emptied before the callbacks run, so a Drop from inside one does not release the
  // same widget twice. Widgets that are gone are skipped.
  for (const Ref<Widget>& widget : std::exchange(pressed_, {})) {
    if (widget) widget->OnPointerUp(Thumb(*widget), click && widget->IsUsable() && !HitTest::IsBlocked(*widget));
  }
}

void SeatKeys::Update() {
  if (!IsHeld()) return;
  // Goes over a copy, because Drop erases from the list.
  for (const Ref<Widget>& widget : std::vector(pressed_)) {
    if (widget && !widget->IsUsable()) Drop(*widget);
  }
  if (stick_ && !stick_->IsUsable()) Drop(*stick_);
  Steer();
}

void SeatKeys::Steer() {
  for (Widget* widget : OpenControls()) {
    auto* stick = dynamic_cast<Stick*>(widget);
    if (!stick) continue;
    if (stick_ && stick_.Get() != stick) stick_->SetKeyTilt(Vec2(0));
    stick_ = stick;
    // Reached only with an open stick: a key pressed while the stick is covered does not tilt it
    // until it is uncovered.
    steering_ = held_;
    break;
  }
  if (stick_) stick_->SetKeyTilt(pad_tilt_ != Vec2(0) ? pad_tilt_ : TiltOf(steering_));
}

void SeatKeys::Drop(const Widget& widget) {
  if (stick_.Get() == &widget) std::exchange(stick_, nullptr)->SetKeyTilt(Vec2(0));
  const auto found = std::ranges::find(pressed_, &widget, &Ref<Widget>::Get);
  if (found == pressed_.end()) return;
  // Taken before the erase, which makes the iterator invalid.
  Widget& pressed = **found;
  pressed_.erase(found);
  if (!Scene::Current().IsUnloading()) pressed.OnPointerUp(Thumb(pressed), false);
}

}  // namespace tumbrelin
