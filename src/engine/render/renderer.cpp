/*
 * Flattens the current scene's tree into a list of things to draw and paints them from back to
 * front. Collect walks the tree, handing view, placement, opacity, clip and depth down by value;
 * Draw sorts what it gathered, runs the painter through it and gives the device the resulting
 * list.
 */
#include "engine/render/renderer.h"

#include "engine/base/services.h"
#include "engine/render/camera.h"
#include "engine/ui/rect.h"

namespace tumbrelin {
namespace {

struct SceneCounter : System {
  int unloaded = 0;
  void SceneUnloaded() override { ++unloaded; }
};

}  // namespace

Renderer::~Renderer() {
  PictureReadAhead* readAhead = Services::Find<PictureReadAhead>();
  if (readAhead && readAhead->textures == &pictures_) readAhead->textures = nullptr;
}

void Renderer::Draw() {
  Services::Get<PictureReadAhead>().textures = &pictures_;
  const int scenes = Services::Get<SceneCounter>().unloaded;
  if (std::exchange(scenes_seen_, scenes) != scenes) {
    pictures_.SceneChanged();
    device_.SceneChanged();
  }
  pictures_.BeginFrame();
  glyphs_.BeginFrame();

  items_.clear();
  canvases_ = 0;
  const Inherited world{.view = Screen::WorldToPixels()};
  for (const Object* root : Scene::Current().Roots()) Collect(*root, world);
  // Items of equal depth must keep the order of the tree, so that children lie over their parents.
  std::ranges::stable_sort(items_, std::less(), &Item::depth);

  const Camera* camera = Camera::Main();
  painter_.BeginFrame(Screen::Size(), camera ? camera->Background : kInk);
  for (const Item& item : items_) {
    painter_.Begin(item.setting);
    item.drawable->Draw(painter_);
  }
  device_.Draw(painter_.List());
  // This waits for the device, since it may free textures that the list uses.
  pictures_.EndFrame();
}

void Renderer::Collect(const Object& object, Inherited state) {
  state.opacity *= object.Opacity();
  if (!object.IsActive() || state.opacity <= 0) return;
  state.drawn = object.DrawnWithin(state.drawn);
  Depth& depth = state.depth;
  depth.order = object.DrawOrder().value_or(depth.order);
  // A canvas inside another stays part of the outer one. Of two with equal order, the later in the
  // tree lies on top.
  if (!depth.onCanvas && object.Get<Canvas>()) {
    depth = {true, depth.order, canvases_++, depth.order};
    state.view = Screen::CanvasToPixels();
  }
  // Lower actors lie on top: a y of -2 gives 2, over a y of 3, which gives -3. Children without an
  // order of their own keep their parent's value.
  if (!depth.onCanvas && object.DrawOrder()) depth.nearness = depth.order == Order::kActors ? -state.drawn.origin.y : 0;

  const Affine placement = state.view * state.drawn;
  for (const auto& component : object.Components()) {
    const auto* drawable = component->IsLive() ? dynamic_cast<const Drawable*>(component.get()) : nullptr;
    if (!drawable || drawable->Tint.a <= 0) continue;
    const Color tint = drawable->Tint * kWhite.WithAlpha(state.opacity);
    items_.push_back({depth, drawable, {state.view, placement, tint, state.clip}});
  }

  if (object.Children().empty()) return;
  // Set after the object's own drawables were added, so it clips only its children.
  if (const UiRect* rect = object.Get<UiRect>(); rect && rect->Clips) {
    const Bounds own = BoundsOf(placement, rect->Local());
    state.clip = state.clip ? Bounds{state.clip->Clamp(own.min), state.clip->Clamp(own.max)} : own;
  }
  for (const Object* child : object.Children()) Collect(*child, state);
}

}  // namespace tumbrelin
