/*
 * Keeps the window's size, safe area and live cameras in one shared state, and builds from them
 * the maps between units and pixels. No map is cached: each is worked out anew from the current
 * size and camera, so one that a caller keeps goes stale when either changes.
 */
#include "engine/render/camera.h"

#include <optional>

#include "engine/base/services.h"
#include "engine/ui/rect.h"

namespace tumbrelin {
namespace {

struct ScreenState {
  Vec2 size = kDesignSize;
  std::optional<Bounds> safeArea;
  Event<> resized;
  std::vector<Ref<Camera>> cameras;  // The live ones, in the order they were enabled.
};

ScreenState& State() { return Services::Get<ScreenState>(); }

/// Maps a space to pixels so that `centre` is in the middle of the window.
Affine ViewAround(Vec2 centre, float pixelsPerUnit) {
  // Units count upwards and pixels downwards, hence the negative y.
  Affine view{{pixelsPerUnit, 0}, {0, -pixelsPerUnit}};
  view.origin = Screen::Size() / 2.f - view.Vector(centre);
  return view;
}

Affine ViewOf(const Object& object) { return IsOnCanvas(object) ? Screen::CanvasToPixels() : Screen::WorldToPixels(); }

}  // namespace

Vec2 Screen::Size() { return State().size; }

void Screen::SetSize(Vec2 pixels) {
  // Other methods divide by either side, so neither may be zero.
  pixels = glm::max(pixels, Vec2(1));
  if (pixels == State().size) return;
  // Stored before the event, so that handlers already see the new size.
  State().size = pixels;
  State().resized();
}

Event<>& Screen::Resized() { return State().resized; }

Bounds Screen::SafeArea() { return State().safeArea.value_or(Bounds{Vec2(0), Size()}); }

void Screen::SetSafeArea(Bounds area) { State().safeArea = area; }

Vec2 Screen::CanvasSize() {
  const Vec2 size = Size();
  // Keeps the window's shape: 1280x960 gives 1920x1440, the width staying at the design's while
  // the height grows.
  return glm::max(kDesignSize, Vec2(kDesignSize.y * size.x / size.y, kDesignSize.x * size.y / size.x));
}

Affine Screen::CanvasToPixels() { return ViewAround(Vec2(0), kPixelsPerUnit * Size().y / CanvasSize().y); }

Affine Screen::WorldToPixels() {
  const Camera* camera = Camera::Main();
  return camera ? camera->ToPixels() : CanvasToPixels();
}

Vec2 Screen::PixelOf(const Object& object, Vec2 localPoint) {
  return ViewOf(object).Point(object.Drawn().Point(localPoint));
}

Vec2 Screen::LocalPointAt(const Object& object, Vec2 pixel) {
  // Undoes the two steps of `PixelOf`, in reverse order.
  return object.Drawn().Inverse().Point(ViewOf(object).Inverse().Point(pixel));
}

Camera* Camera::Main() {
  const std::vector<Ref<Camera>>& cameras = State().cameras;
  return cameras.empty() ? nullptr : cameras.back().Get();
}

Bounds Camera::View() const {
  // The height is fixed by the camera, and the width follows the window's shape.
  return Bounds::Around(Self().Drawn().origin, Vec2(Screen::Size().x / Screen::Size().y, 1) * (2 * HalfHeight));
}

Affine Camera::ToPixels() const { return ViewAround(Self().Drawn().origin, Screen::Size().y / (2 * HalfHeight)); }

Vec2 Camera::WorldToPixel(Vec2 point) const { return ToPixels().Point(point); }

Vec2 Camera::PixelToWorld(Vec2 pixel) const { return ToPixels().Inverse().Point(pixel); }

void Camera::OnEnabled() { State().cameras.push_back(this); }

void Camera::OnDisabled() {
  // If this was the main camera, the one enabled before it takes over. References that have gone
  // empty are dropped too.
  std::erase_if(State().cameras, [this](const Ref<Camera>& camera) { return !camera || camera.Get() == this; });
}

}  // namespace tumbrelin
