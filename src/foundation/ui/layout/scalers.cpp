/*
 * Fits objects to the space they have: a scale from a reference size, anchors from percentages, a
 * text size from the canvas height, and a position converted between parents.
 */
#include "foundation/ui/layout/scalers.h"

#include "engine/render/camera.h"
#include "engine/render/text.h"

namespace tumbrelin {

void BackgroundReScaler::ReScale() {
  const Vec2 ratio = glm::max(Self().Require<UiRect>().Size() / ReferenceSize, Vec2(0));
  const float match = Clamp01(MatchWidthOrHeight);
  // The default case blends the ratios as powers: 2 and 0.5 with a match of 0.5 give 1.
  Self().SetScale(Mode == ScaleMatchMode::Expand   ? std::min(ratio.x, ratio.y)
                  : Mode == ScaleMatchMode::Shrink ? std::max(ratio.x, ratio.y)
                                                   : std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match));
}

void UICanvasScale::OnFrame() {
  Vec2 corner = Area.min;
  Vec2 size = Area.Size();
  if (ScreenRatioScale) {
    // Turns a percentage of the width into one of the height: on a 1000 by 2000 screen, 20 becomes
    // 10, which is 200 pixels either way.
    size.y *= Screen::Size().x / Screen::Size().y;
    corner.y -= size.y / 4;
  }
  UiRect& rect = Self().Require<UiRect>();
  rect.AnchorMin = corner / 100.f;
  rect.AnchorMax = (corner + size) / 100.f;
}

void UITextScale::OnFrame() {
  UICanvasScale::OnFrame();
  Self().Require<Text>().Style.size = std::trunc(Ratio * Screen::CanvasSize().y / 100);
}

Vec2 RectTransformExtension::SwitchToRectTransform(const Object& from, const Object& to) {
  UpdateLayout();
  const Vec2 way = from.Position() - to.Position();
  // Only the direction and length are converted, as the parent's own position must not count.
  return to.LocalPosition() + (to.Parent() ? to.Parent()->World().Inverse().Vector(way) : way);
}

}  // namespace tumbrelin
