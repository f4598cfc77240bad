/*
 * Counts the pointers held on a button, so that several fingers at once make one press and one
 * release.
 */
#include "engine/ui/button.h"

#include "engine/input/input_router.h"

namespace tumbrelin {

bool Button::IsHovered() const {
  const InputRouter& router = InputRouter::Current();
  return router.Hovered() == this || router.PadFocus() == this;
}

void Button::OnPointerDown(const Pointer&) {
  if (++holds_ == 1) Pressed();
}

void Button::OnPointerUp(const Pointer&, bool inside) {
  // Only the last finger to lift decides on the click.
  if (holds_ == 0 || --holds_ > 0) return;
  Released();
  if (inside) Clicked();
}

}  // namespace tumbrelin
