#pragma once

#include "engine/objects/object.h"
#include "engine/objects/scene.h"

namespace tumbrelin {

/// Points of a rectangle, as fractions of its size from the lower left corner.
namespace Anchor {
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
}  // namespace Anchor

/// A rectangle of the UI, in design pixels with y up. It hangs between two anchors in its parent's rectangle, and its
/// object's local position is its offset from them.
class UiRect : public Component {
 public:
  Vec2 AnchorMin = Anchor::kCentre;
  Vec2 AnchorMax = Anchor::kCentre;
  Vec2 Pivot = Anchor::kCentre;
  /// Added to the span between the anchors: with both on one point, the size itself.
  Vec2 SizeDelta{0};
  /// Cuts off what its descendants draw, and the touches they get, at its edges.
  bool Clips = false;
  /// Swallows the touches that no widget above it takes, as a backdrop does.
  bool Blocks = false;
  /// The widgets on and below it still cover what lies under them, but do nothing.
  bool Locked = false;

  explicit UiRect(Vec2 size = Vec2(0), Vec2 anchor = Anchor::kCentre)
      : AnchorMin(anchor), AnchorMax(anchor), SizeDelta(size) {}

  /// Always up to date.
  Vec2 Size() const;
  /// Its extent in its object's own space.
  Bounds Local() const { return {-Pivot * Size(), (Vec2(1) - Pivot) * Size()}; }
  /// Places its lower left and upper right corners relative to the two anchors.
  void SetOffsets(Vec2 lowerLeft, Vec2 upperRight);
  /// The rectangle that it hangs in. Without one it hangs at its parent's origin.
  const UiRect* ParentRect() const;
  /// Moves its object to its anchors now. Layout does that for every live rectangle before drawing and hit tests.
  void Place();

 private:
  friend class Layout;

  /// `Size` and `Place` for one pass of the layout, in which no size changes: each size is measured once in it, where
  /// a rectangle deep in a menu would otherwise measure every one above it again.
  Vec2 SizeIn(std::uint64_t pass) const;
  void PlaceIn(std::uint64_t pass);

  void OnAttached() override { Place(); }
  void OnEnabled() override;
  void OnDisabled() override;

  mutable Ref<UiRect> parent_rect_;
  // What the parent was like when its rectangle was last looked for.
  mutable const Object* seen_parent_ = nullptr;
  mutable std::size_t seen_components_ = 0;
  mutable std::uint64_t measured_in_ = 0;  ///< The pass of the layout in which `measured_` was found.
  mutable Vec2 measured_{0};
};

/// The root of a tree that is drawn on the screen, above the world and whatever the camera does. Its rectangle is the
/// whole window. Among canvases the object's order decides.
class Canvas : public Component {
  void OnAttached() override;
  void FitWindow();
};

/// Brings every layout group and live rectangle up to date, for code that measures what it has just built or resized.
void UpdateLayout();

/// Whether an object lies on a canvas, and not in the world.
bool IsOnCanvas(const Object& object);

Object& AddCanvas(Scene& scene, std::string name, int order = 0);
/// A child rectangle of a fixed size, whose centre lies at `position` from the anchor.
Object& AddRect(Object& parent, std::string name, Vec2 position, Vec2 size, Vec2 anchor = Anchor::kCentre);
/// A child rectangle that fills its parent but for a margin on each side.
Object& AddStretched(Object& parent, std::string name, Vec2 margin = Vec2(0));
/// Makes an object fill its parent in that way, giving it a rectangle if it has none.
UiRect& Stretch(Object& object, Vec2 margin = Vec2(0));

/// Inside UI, a child whose own children are measured in world units: for sprites, figures and particles.
Object& AddStage(Object& parent, std::string name, Vec2 position = Vec2(0), float zoom = 1);
/// In the world, a child whose own children are measured in pixels: for texts, bars and buttons.
Object& AddPixelSpace(Object& parent, std::string name, Vec2 position = Vec2(0));

}  // namespace tumbrelin
