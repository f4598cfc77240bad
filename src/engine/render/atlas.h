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
  /// Every change of texture starts a new batch, and each batch costs the device a draw of its own: the larger the
  /// pages, the fewer a screen's pictures are spread over.
  Atlas(GraphicsDevice& device, int pageSide) : device_(device), page_side_(pageSide) {}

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
  int page_side_;  // pixels
  std::vector<std::unique_ptr<Texture>> pages_;
  std::vector<Shelf> shelves_;
};

}  // namespace tumbrelin
