/*
 * Tracks the fingers that are down and passes presses, moves and lifts to the widget that holds
 * each. A finger goes to the widget it touched, unless an ancestor of the touched object claims
 * it, at once on the press or later as it moves. Every removal runs through Up, which takes the
 * finger off the list first and tells its holder afterwards. Axis and Holds read the same list to
 * tell what a seat's stick is doing.
 */
#include "engine/input/pointers.h"

#include "engine/render/camera.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/stick.h"

// A widget's callback may hide widgets, and so change the list: no `Finger*` is used after one has run.

namespace tumbrelin {

Pointer PointerOn(const Widget& widget, int id, Vec2 pixel) {
  return {id, pixel, Screen::LocalPointAt(widget.Self(), pixel)};
}

Pointers::Finger* Pointers::Find(int id) {
  const auto found = std::ranges::find(fingers_, id, &Finger::id);
  return found == fingers_.end() ? nullptr : &*found;
}

// Asks the ancestors from the inside out, and the first that claims the finger gets it. A finger
// already handed over has no touched object, so it is not claimed a second time.
Widget* Pointers::FindThief(const Finger& finger) const {
  if (!finger.touched || (finger.holder && finger.holder->KeepsPointer())) return nullptr;
  for (const Object* above = finger.touched->Parent(); above; above = above->Parent()) {
    Widget* widget = HitTest::WidgetOn(*above);
    if (!widget || !widget->IsUsable()) continue;
    const Pointer start = PointerOn(*widget, finger.id, finger.start);
    if (widget->StealsPointer(start, PointerOn(*widget, finger.id, finger.pixel))) return widget;
  }
  return nullptr;
}

void Pointers::Down(int id, Vec2 pixel, Object* touched) {
  // A second press with an id that is still down cancels the first, so the list holds one entry
  // for an id.
  Up(id, true);
  if (!touched) return;
  Finger finger{id, pixel, pixel, touched};
  if (Widget* widget = HitTest::WidgetOn(*touched); widget && widget->IsUsable()) finger.holder = widget;
  if (Widget* thief = FindThief(finger)) finger = {id, pixel, pixel, nullptr, thief};
  fingers_.push_back(finger);
  if (finger.holder) finger.holder->OnPointerDown(PointerOn(*finger.holder, id, pixel));
}

void Pointers::Move(int id, Vec2 pixel) {
  Finger* finger = Find(id);
  if (!finger) return;
  finger->pixel = pixel;
  if (Widget* thief = FindThief(*finger)) {
    const Vec2 start = finger->start;
    // The old holder lets go without a click before the new one is pressed. Its callback may make
    // the new one unusable, hence the check that follows.
    Up(id, true);
    if (!thief->IsUsable()) return;
    fingers_.push_back({id, start, pixel, nullptr, thief});
    // The press is given at the start of the drag and the move below at the present pixel, so the
    // new holder sees the whole distance.
    thief->OnPointerDown(PointerOn(*thief, id, start));
    finger = Find(id);
  }
  if (finger && finger->holder) finger->holder->OnPointerMove(PointerOn(*finger->holder, id, pixel));
}

void Pointers::Up(int id, bool cancelled) {
  if (!Find(id)) return;
  // A copy, since the entry is erased before the callback runs.
  const Finger finger = *Find(id);
  std::erase_if(fingers_, [id](const Finger& other) { return other.id == id; });
  if (!finger.holder || Scene::Current().IsUnloading()) return;
  // What has come to lie over it since, a popup say, spoils the click.
  const bool inside = !cancelled && HitTest::WidgetAt(finger.pixel) == finger.holder.Get();
  finger.holder->OnPointerUp(PointerOn(*finger.holder, id, finger.pixel), inside);
}

void Pointers::CancelIf(const std::function<bool(const Finger&)>& matches) {
  // The search starts afresh after each Up, whose callback may have changed the list.
  for (;;) {
    const auto found = std::ranges::find_if(fingers_, matches);
    if (found == fingers_.end()) return;
    Up(found->id, true);
  }
}

void Pointers::CancelAll() {
  CancelIf([](const Finger&) { return true; });
}

void Pointers::Drop(const Widget& widget) {
  CancelIf([&](const Finger& finger) { return finger.holder.Get() == &widget; });
}

void Pointers::DropUnusable() {
  CancelIf([](const Finger& finger) { return finger.holder && !finger.holder->IsUsable(); });
}

Vec2 Pointers::Axis(int pad) const {
  for (const Finger& finger : fingers_) {
    if (!finger.holder || finger.holder->Pad != pad) continue;
    if (const auto* stick = dynamic_cast<const Stick*>(finger.holder.Get())) return stick->Value();
  }
  return Vec2(0);
}

// A stick held exactly at its centre counts here, though Axis gives 0 for it. A finger without a
// holder fails the cast and is passed over.
bool Pointers::Holds(int pad) const {
  return std::ranges::any_of(fingers_, [pad](const Finger& finger) {
    const auto* stick = dynamic_cast<const Stick*>(finger.holder.Get());
    return stick && stick->Pad == pad && stick->IsLive();
  });
}

}  // namespace tumbrelin
