#pragma once

#include <optional>

#include "engine/ui/widget.h"

namespace tumbrelin {

/// A value chosen by touching or dragging along the width of its rectangle. It has no look of its own.
class Slider : public Widget {
 public:
  float Min;
  float Max;
  bool WholeNumbers = false;
  /// A child whose local x follows the value.
  Ref<Object> Handle;
  /// A stretched rectangle whose right anchor follows the value.
  Ref<Object> Fill;
  /// Pixels at each end that the handle's middle stays clear of.
  float EndMargin = 0;
  Event<float> Changed;

  explicit Slider(float min = 0, float max = 1) : Min(min), Max(max), value_(min) {}

  float Value() const { return std::clamp(value_, Min, Max); }
  /// Raises `Changed` if the value is another, unless told not to.
  void SetValue(float value, bool notify = true);
  bool IsHeld() const { return finger_.has_value(); }

  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerMove(const Pointer& pointer) override;
  void OnPointerUp(const Pointer& pointer, bool inside) override;
  bool KeepsPointer() const override { return true; }

 private:
  void OnEnabled() override { ShowValue(); }
  void OnLateFrame() override { ShowValue(); }
  void ShowValue();

  float value_;
  std::optional<int> finger_;
};

}  // namespace tumbrelin
