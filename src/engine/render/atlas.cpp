#include "engine/render/atlas.h"

namespace tumbrelin {

TextureRegion Atlas::Add(const Bitmap& bitmap) {
  // The border keeps filtering from reaching a neighbour.
  const Bitmap bordered = bitmap.Bordered();
  Shelf& shelf = ShelfFor(bordered.width, bordered.height);
  const int left = std::exchange(shelf.filled, shelf.filled + bordered.width);
  shelf.page->Write(left, shelf.top, bordered);
  constexpr float kSide = kPageSide;
  return {shelf.page, Vec2(left + 1, shelf.top + 1) / kSide, Vec2(bitmap.width, bitmap.height) / kSide};
}

void Atlas::Clear() {
  shelves_.clear();
  pages_.clear();
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
  for (Shelf& shelf : shelves_) {
    const bool snug = height <= shelf.height && 2 * height > shelf.height;
    if (snug && shelf.filled + width <= kPageSide) return shelf;
  }
  // A little headroom lets near sizes share the shelf.
  height = std::min(height + height / 8, kPageSide);
  int top = shelves_.empty() ? kPageSide : shelves_.back().top + shelves_.back().height;
  if (top + height > kPageSide) {
    pages_.push_back(device_.MakeTexture(kPageSide, kPageSide));
    top = 0;
  }
  return shelves_.emplace_back(Shelf{pages_.back().get(), top, height});
}

}  // namespace tumbrelin
