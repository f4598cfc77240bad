#include "engine/ui/slider.h"

namespace tumbrelin {

void Slider::SetValue(float value, bool notify) {
  value = std::clamp(WholeNumbers ? std::round(value) : value, Min, Max);
  if (std::exchange(value_, value) != value && notify) Changed(value);
}

void Slider::OnPointerDown(const Pointer& pointer) {
  if (!finger_) finger_ = pointer.id;
  OnPointerMove(pointer);
}

void Slider::OnPointerMove(const Pointer& pointer) {
  const Bounds box = Self().Require<UiRect>().Local();
  const float travel = box.Size().x - 2 * EndMargin;
  if (finger_ != pointer.id || travel <= 0) return;
  SetValue(Lerp(Min, Max, (pointer.local.x - box.min.x - EndMargin) / travel));
}

void Slider::OnPointerUp(const Pointer& pointer, bool) {
  if (finger_ == pointer.id) finger_.reset();
}

void Slider::ShowValue() {
  const float width = Self().Require<UiRect>().Size().x;
  const float fraction = Max > Min ? (Value() - Min) / (Max - Min) : 0;
  const float x = (fraction - 0.5f) * (width - 2 * EndMargin);
  if (Handle) Handle->SetLocalPosition({x, Handle->LocalPosition().y});
  if (Fill && width > 0) Fill->Require<UiRect>().AnchorMax.x = 0.5f + x / width;
}

}  // namespace tumbrelin
