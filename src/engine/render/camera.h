#pragma once

#include "engine/base/color.h"
#include "engine/objects/event.h"
#include "engine/objects/object.h"

namespace tumbrelin {

/// The window, in its own pixels, which count from the top left corner with y down.
namespace Screen {
Vec2 Size();
void SetSize(Vec2 pixels);
Event<>& Resized();
/// What no notch covers, in pixels from the lower left corner. On the desktop it is the whole window.
Bounds SafeArea();
void SetSafeArea(Bounds area);

/// The window in design pixels: at least 1920x1080 both ways.
Vec2 CanvasSize();
/// The two views. Both spaces are in units, and a canvas has its origin in the middle of the window.
Affine WorldToPixels();
Affine CanvasToPixels();
/// Where an object is seen, whether it stands in the world or on a canvas.
Vec2 PixelOf(const Object& object, Vec2 localPoint = Vec2(0));
/// The point in an object's own space that lies under a pixel.
Vec2 LocalPointAt(const Object& object, Vec2 pixel);
}  // namespace Screen

/// Looks at the world from where its object is. A scene without one is seen from the origin, 17.8 by 10 units or more.
class Camera : public Component {
 public:
  float HalfHeight = 5;  // units
  Color Background = kInk;

  /// The live camera that was enabled last, or null.
  static Camera* Main();

  /// The part of the world that is in view.
  Bounds View() const;
  Vec2 WorldToPixel(Vec2 point) const;
  Vec2 PixelToWorld(Vec2 pixel) const;
  Affine ToPixels() const;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace tumbrelin
