#include "engine/ui/button.h"

#include "engine/input/input_router.h"

namespace tumbrelin {

bool Button::IsHovered() const { return InputRouter::Current().Hovered() == this; }

void Button::OnPointerDown(const Pointer&) {
  if (++holds_ == 1) Pressed();
}

void Button::OnPointerUp(const Pointer&, bool inside) {
  if (holds_ == 0 || --holds_ > 0) return;
  Released();
  if (inside) Clicked();
}

}  // namespace tumbrelin
