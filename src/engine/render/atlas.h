#pragma once

#include "engine/render/graphics_device.h"

namespace tumbrelin {

/// A rectangle of a texture.
struct TextureRegion {
  const Texture* texture = nullptr;
  Vec2 topLeft{0};  ///< As a fraction of the texture,
  Vec2 size{0};     ///< and so is this.
};

/// Packs small bitmaps onto shelves in a few big textures, so that they can be drawn in one batch.
class Atlas {
 public:
  static constexpr int kPageSide = 1024;  // pixels

  explicit Atlas(GraphicsDevice& device) : device_(device) {}

  /// The bitmap must be at least two pixels smaller than a page.
  TextureRegion Add(const Bitmap& bitmap);
  int PageCount() const { return static_cast<int>(pages_.size()); }
  /// Each page, which is a region's texture.
  std::vector<const Texture*> Pages() const;
  /// Frees a page, and with it whatever was added to it.
  void Remove(const Texture* page);
  void Clear();

 private:
  struct Shelf {
    Texture* page;
    int top;
    int height;
    int filled = 0;
  };

  Shelf& ShelfFor(int width, int height);

  GraphicsDevice& device_;
  std::vector<std::unique_ptr<Texture>> pages_;
  std::vector<Shelf> shelves_;
};

}  // namespace tumbrelin
