#include "engine/ui/hit_test.h"

#include <typeinfo>

#include "engine/render/camera.h"
#include "engine/ui/layout.h"

namespace tumbrelin::HitTest {
namespace {

/// An object's place in the drawing order: the greater lies on top.
struct Depth {
  bool onCanvas = false;
  int canvasOrder = 0;
  std::vector<int> canvasPath;
  int order = 0;
  std::vector<int> treePath;

  auto operator<=>(const Depth&) const = default;
};

Depth DepthOf(const Object& object) {
  const Object* parent = object.Parent();
  Depth depth = parent ? DepthOf(*parent) : Depth{};
  const std::vector<Object*>& siblings = parent ? parent->Children() : Scene::Current().Roots();
  const int index = static_cast<int>(std::ranges::find(siblings, &object) - siblings.begin());
  depth.treePath.push_back(index);
  depth.order = object.DrawOrder().value_or(depth.order);
  if (!depth.onCanvas && object.Get<Canvas>()) {
    depth.onCanvas = true;
    depth.canvasOrder = depth.order;
    depth.canvasPath = depth.treePath;
  }
  return depth;
}

/// Which component types are widgets. Hit tests ask of every component on every rect, and a `dynamic_cast` that fails
/// is slow, so the answer is kept for each type.
struct WidgetTypes {
  std::vector<std::pair<const std::type_info*, bool>> known;

  bool Has(const Component& component) {
    const std::type_info* type = &typeid(component);
    for (const auto& [seen, isWidget] : known) {
      if (seen == type) return isWidget;
    }
    return known.emplace_back(type, dynamic_cast<const Widget*>(&component) != nullptr).second;
  }
};

bool Contains(const UiRect& rect, Vec2 pixel) {
  const Affine& placement = rect.Self().World();
  if (Cross(placement.x, placement.y) == 0) return false;
  return rect.Local().Contains(Screen::LocalPointAt(rect.Self(), pixel));
}

std::vector<Widget*> FindWidgets(std::optional<int> pad) {
  UpdateLayout();
  // Each depth is worked out once: a sort that asked for it at every comparison walked up the tree a hundred times as
  // often, where a shop shows hundreds of widgets.
  std::vector<std::pair<Depth, Widget*>> found;
  for (const UiRect* rect : Layout::Current().Rects) {
    Widget* widget = WidgetOn(rect->Self());
    if (widget && (!pad || widget->Pad == pad)) found.emplace_back(DepthOf(widget->Self()), widget);
  }
  std::ranges::sort(found, std::greater(), &std::pair<Depth, Widget*>::first);
  std::vector<Widget*> widgets;
  widgets.reserve(found.size());
  for (const auto& [depth, widget] : found) widgets.push_back(widget);
  return widgets;
}

/// `TopAt` on a layout already brought up to date.
Object* TopOfPlaced(Vec2 pixel) {
  Object* top = nullptr;
  Depth topDepth;
  for (const UiRect* rect : Layout::Current().Rects) {
    Object& object = rect->Self();
    if (!(rect->Blocks || WidgetOn(object)) || !Touches(object, pixel)) continue;
    Depth depth = DepthOf(object);
    if (!top || depth > topDepth) {
      top = &object;
      topDepth = std::move(depth);
    }
  }
  return top;
}

Widget* UsableWidgetOn(const Object* top) {
  Widget* widget = top ? WidgetOn(*top) : nullptr;
  return widget && widget->IsUsable() ? widget : nullptr;
}

}  // namespace

Widget* WidgetOn(const Object& object) {
  WidgetTypes& types = Services::Get<WidgetTypes>();
  for (const auto& component : object.Components()) {
    if (!types.Has(*component)) continue;
    auto* widget = static_cast<Widget*>(component.get());
    if (widget->IsLive()) return widget;
  }
  return nullptr;
}

Vec2 CentreOf(const Object& object) {
  const UiRect* rect = object.Get<UiRect>();
  return Screen::PixelOf(object, rect ? rect->Local().Centre() : Vec2(0));
}

bool Touches(const Object& object, Vec2 pixel) {
  const UiRect* own = object.Get<UiRect>();
  if (!own || !Contains(*own, pixel)) return false;
  for (const Object* above = object.Parent(); above; above = above->Parent()) {
    const UiRect* rect = above->Get<UiRect>();
    if (rect && rect->Clips && !Contains(*rect, pixel)) return false;
  }
  return true;
}

Object* TopAt(Vec2 pixel) {
  UpdateLayout();
  return TopOfPlaced(pixel);
}

Widget* WidgetAt(Vec2 pixel) { return UsableWidgetOn(TopAt(pixel)); }

std::vector<Widget*> LiveWidgets() { return FindWidgets(std::nullopt); }

std::vector<Widget*> ControlsOf(int pad) { return FindWidgets(pad); }

bool IsBlocked(const Widget& widget) {
  const Vec2 centre = CentreOf(widget.Self());
  std::optional<Depth> own;
  return std::ranges::any_of(Layout::Current().Rects, [&](const UiRect* rect) {
    if (!rect->Blocks || !Touches(rect->Self(), centre)) return false;
    if (!own) own = DepthOf(widget.Self());
    return DepthOf(rect->Self()) > *own;
  });
}

bool IsReachable(const Widget& widget) {
  // One update for the whole question: a controller asks it of every button in every frame.
  UpdateLayout();
  const Vec2 centre = CentreOf(widget.Self());
  return Bounds{Vec2(0), Screen::Size()}.Contains(centre) && UsableWidgetOn(TopOfPlaced(centre)) == &widget;
}

}  // namespace tumbrelin::HitTest
