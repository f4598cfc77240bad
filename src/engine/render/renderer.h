#pragma once

#include "engine/render/drawable.h"
#include "engine/render/painter.h"

namespace tumbrelin {

/// Draws the current scene on a device: the world, then each canvas, and within each by order and then by the tree.
/// `HitTest` goes by the same order. Objects given `Order::kActors` are sorted by height, each with its children, and
/// lie over those that were given no order at all.
class Renderer {
 public:
  explicit Renderer(GraphicsDevice& device) : device_(device), pictures_(device), glyphs_(device) {}
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  void Draw();

 private:
  /// A place in the drawing order: the greater lies on top.
  struct Depth {
    bool onCanvas = false;
    int canvasOrder = 0;
    int canvasIndex = 0;
    int order = Order::kActors;
    float nearness = -INFINITY;  ///< Among actors, how low it stands.

    auto operator<=>(const Depth&) const = default;
  };

  /// What an object hands down to its children.
  struct Inherited {
    Depth depth;
    Affine view;
    Affine drawn;
    float opacity = 1;
    std::optional<Bounds> clip;
  };

  struct Item {
    Depth depth;
    const Drawable* drawable;
    Painter::Setting setting;
  };

  void Collect(const Object& object, Inherited state);

  GraphicsDevice& device_;
  PictureTextures pictures_;
  GlyphTextures glyphs_;
  Painter painter_{device_, pictures_, glyphs_};
  std::vector<Item> items_;
  int canvases_ = 0;
  int scenes_seen_ = 0;
};

}  // namespace tumbrelin
