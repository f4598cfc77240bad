#pragma once

#include <optional>

#include "engine/ui/widget.h"

namespace tumbrelin {

enum class ScrollAxis { Horizontal, Vertical };

/// A clipped window on longer content, moved by dragging, flinging and the wheel, on unscaled time. Its object needs a
/// rectangle first. Positions are pixels from the top or left end.
class ScrollView : public Widget {
 public:
  /// It can be pulled past its ends, and springs back.
  bool Elastic = true;
  /// Content that fits is centred, where it would otherwise lie at the start.
  bool CentreShortContent = false;

  explicit ScrollView(ScrollAxis axis = ScrollAxis::Vertical) : axis_(axis) {}

  ScrollAxis Axis() const { return axis_; }
  /// The child that moves. It is as wide as the view; set its length, or give it a layout group that fits its content.
  Object& Content() const { return content_->Self(); }
  float ContentLength() const { return content_->Size()[AxisIndex()]; }
  void SetContentLength(float pixels) { content_->SizeDelta[AxisIndex()] = pixels; }
  float ViewLength() const { return rect_->Size()[AxisIndex()]; }
  /// The position at the far end.
  float Range() const { return std::max(ContentLength() - ViewLength(), 0.f); }

  float Position() const { return position_; }
  /// Goes there at once, or as near as it can, and stands still.
  void SetPosition(float pixels);
  /// The same from 0, the start, to 1.
  float NormalizedPosition() const { return Range() > 0 ? Clamp01(position_ / Range()) : 0; }
  void SetNormalizedPosition(float fraction) { SetPosition(fraction * Range()); }

  /// Pixels a second towards the far end. It dies away unless it is set again.
  float Velocity() const { return velocity_; }
  void SetVelocity(float velocity);
  /// Eases to a position, and then calls `arrived`, unless something else moves it first.
  void GlideTo(float pixels, float seconds, std::function<void()> arrived = {});
  bool IsDragged() const { return drag_.has_value(); }
  bool IsGliding() const { return glide_.has_value(); }

  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerMove(const Pointer& pointer) override;
  void OnPointerUp(const Pointer& pointer, bool inside) override;
  bool StealsPointer(const Pointer& start, const Pointer& now) const override;
  bool OnWheel(Vec2 notches) override;

 protected:
  void OnAttached() override;
  void OnLateFrame() override;
  /// Has no ends.
  virtual bool IsEndless() const { return false; }
  /// After every move, and once a frame.
  virtual void OnScrolled() {}

  int AxisIndex() const { return axis_ == ScrollAxis::Horizontal ? 0 : 1; }
  /// The direction from the start to the far end.
  Vec2 Forward() const { return axis_ == ScrollAxis::Horizontal ? Vec2(1, 0) : Vec2(0, -1); }
  /// Hangs a child at the start of its parent, as wide as that and `length` long.
  UiRect& HangAtStart(Object& child, float length) const;
  /// Goes there, even past an end, and leaves any drag or fling going.
  void MoveTo(float position);

 private:
  struct Drag {
    int finger;
    float grip;  ///< The place of the content that is held.
    float lastPosition;
  };
  struct Glide {
    float from, to, seconds;
    std::function<void()> arrived;
    float time = 0;
  };

  bool CanScroll() const { return IsEndless() || Range() > 0; }
  float Clamped(float position) const { return IsEndless() ? position : std::clamp(position, 0.f, Range()); }
  void Coast(float seconds);

  ScrollAxis axis_;
  Ref<UiRect> rect_;
  Ref<UiRect> content_;
  float position_ = 0;
  float velocity_ = 0;
  std::optional<Drag> drag_;
  std::optional<Glide> glide_;
};

/// The track of a scroll view's bar, which can be dragged. It fades out while there is nothing to scroll.
class ScrollBar : public Widget {
 public:
  Ref<ScrollView> View;
  /// A stretched child, whose anchors follow the part in view.
  Ref<Object> Thumb;

  void OnPointerDown(const Pointer& pointer) override { OnPointerMove(pointer); }
  void OnPointerMove(const Pointer& pointer) override;
  bool KeepsPointer() const override { return true; }

 private:
  void OnLateFrame() override;
  float ThumbShare() const;
};

}  // namespace tumbrelin
