/*
 * Works out the sizes of rectangles, moves their objects to their anchors and builds the usual
 * kinds of UI child. A size depends on the parent only while the anchors lie apart, so measuring
 * climbs the tree just that far. `Place` measures afresh, while `PlaceIn` shares sizes within one
 * pass of the layout. Enabled rectangles are listed in `Layout`, and a canvas takes its size from
 * the window.
 */
#include "engine/ui/rect.h"

#include "engine/render/camera.h"
#include "engine/ui/layout.h"

namespace tumbrelin {

const UiRect* UiRect::ParentRect() const {
  const Object* parent = Self().Parent();
  if (!parent) return nullptr;
  // A parent without a rectangle is remembered as well; if it gains one later, its component count
  // changes and the search runs again.
  if (parent != seen_parent_ || parent->Components().size() != seen_components_) {
    seen_parent_ = parent;
    seen_components_ = parent->Components().size();
    parent_rect_ = parent->Get<UiRect>();
  }
  return parent_rect_.Get();
}

Vec2 UiRect::Size() const {
  const UiRect* parent = AnchorMin == AnchorMax ? nullptr : ParentRect();
  // In a parent 800 wide, anchors at 0 and 1 with a `SizeDelta` of -40 give 760.
  return parent ? parent->Size() * (AnchorMax - AnchorMin) + SizeDelta : SizeDelta;
}

void UiRect::SetOffsets(Vec2 lowerLeft, Vec2 upperRight) {
  SizeDelta = upperRight - lowerLeft;
  // The local position belongs to the pivot and counts from the anchor point. Margins of 20 all
  // round give a `SizeDelta` of -40 and, with a central pivot, 20 - 40 * 0.5 = 0.
  Self().SetLocalPosition(lowerLeft + SizeDelta * Pivot);
  Place();
}

Vec2 UiRect::SizeIn(std::uint64_t pass) const {
  // The layout numbers its passes from 1, so the initial 0 matches none.
  if (measured_in_ == pass) return measured_;
  const UiRect* parent = AnchorMin == AnchorMax ? nullptr : ParentRect();
  measured_ = parent ? parent->SizeIn(pass) * (AnchorMax - AnchorMin) + SizeDelta : SizeDelta;
  measured_in_ = pass;
  return measured_;
}

void UiRect::Place() {
  const UiRect* parent = ParentRect();
  const Vec2 anchor = AnchorMin + (AnchorMax - AnchorMin) * Pivot;
  // An object's origin is its pivot, so the anchor is measured from the parent's: at the right
  // edge of a parent 800 wide with a central pivot, x is 400.
  Self().SetAnchorPoint(parent ? parent->Size() * (anchor - parent->Pivot) : Vec2(0));
}

void UiRect::PlaceIn(std::uint64_t pass) {
  const UiRect* parent = ParentRect();
  const Vec2 anchor = AnchorMin + (AnchorMax - AnchorMin) * Pivot;
  Self().SetAnchorPoint(parent ? parent->SizeIn(pass) * (anchor - parent->Pivot) : Vec2(0));
}

void UiRect::OnEnabled() {
  Layout::Current().Rects.push_back(this);
  Place();
}

void UiRect::OnDisabled() { std::erase(Layout::Current().Rects, this); }

void Canvas::OnAttached() {
  // Must come first, since `FitWindow` requires the rectangle.
  if (!Self().Get<UiRect>()) Self().Add<UiRect>();
  Self().SetScale(1 / kPixelsPerUnit);
  FitWindow();
  Screen::Resized().Subscribe(*this, [this] {
    FitWindow();
    // Brings what hangs on the canvas to the new size at once, before the frame ends.
    UpdateLayout();
  });
}

void Canvas::FitWindow() { Self().Require<UiRect>().SizeDelta = Screen::CanvasSize(); }

bool IsOnCanvas(const Object& object) { return object.GetInParents<Canvas>() != nullptr; }

Object& AddCanvas(Scene& scene, std::string name, int order) {
  return scene.Add(std::move(name)).SetOrder(order).With<Canvas>();
}

Object& AddRect(Object& parent, std::string name, Vec2 position, Vec2 size, Vec2 anchor) {
  return parent.AddChild(std::move(name), position).With<UiRect>(size, anchor);
}

Object& AddStretched(Object& parent, std::string name, Vec2 margin) {
  Object& child = parent.AddChild(std::move(name));
  Stretch(child, margin);
  return child;
}

UiRect& Stretch(Object& object, Vec2 margin) {
  UiRect& rect = object.Get<UiRect>() ? object.Require<UiRect>() : object.Add<UiRect>();
  rect.AnchorMin = Anchor::kBottomLeft;
  rect.AnchorMax = Anchor::kTopRight;
  rect.SetOffsets(margin, -margin);
  return rect;
}

Object& AddStage(Object& parent, std::string name, Vec2 position, float zoom) {
  // Directly under an unscaled part of a canvas, this cancels the canvas's own scale, so at zoom 1
  // one unit is a world unit again.
  return parent.AddChild(std::move(name), position).SetScale(kPixelsPerUnit * zoom);
}

Object& AddPixelSpace(Object& parent, std::string name, Vec2 position) {
  return parent.AddChild(std::move(name), position).SetScale(1 / kPixelsPerUnit);
}

}  // namespace tumbrelin
