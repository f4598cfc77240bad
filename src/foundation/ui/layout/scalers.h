#pragma once

#include "engine/ui/rect.h"

namespace tumbrelin {

/// Scales its object so that what was designed for `ReferenceSize` suits the size that its rectangle has now.
class BackgroundReScaler : public Component {
 public:
  enum class ScaleMatchMode { MatchWidthOrHeight, Expand, Shrink };

  Vec2 ReferenceSize = kDesignSize;
  /// `Expand` shows the whole design, and `Shrink` leaves no bare edge.
  ScaleMatchMode Mode = ScaleMatchMode::Expand;
  float MatchWidthOrHeight = 0;  ///< 0 follows the width, 1 the height.

  void ReScale();

 private:
  void OnEnabled() override { ReScale(); }
  void OnLateFrame() override { ReScale(); }
};

/// Keeps its rectangle's anchors on an area given in percent of its parent.
class UICanvasScale : public Component {
 public:
  Bounds Area{Vec2(0), Vec2(100)};
  /// The height counts in screen widths, so that the shape is the same on every screen.
  bool ScreenRatioScale = false;

 protected:
  void OnFrame() override;
};

/// Also keeps its object's text at a percentage of the screen's height.
class UITextScale : public UICanvasScale {
 public:
  float Ratio = 10;

 private:
  void OnFrame() override;
};

namespace RectTransformExtension {
/// The local position that would put `to` where `from` is seen.
Vec2 SwitchToRectTransform(const Object& from, const Object& to);
}  // namespace RectTransformExtension

}  // namespace tumbrelin
