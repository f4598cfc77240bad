#include "engine/render/atlas.h"

namespace tumbrelin {

TextureRegion Atlas::Add(const Bitmap& bitmap) {
  // The border keeps filtering from reaching a neighbour.
  const Bitmap bordered = bitmap.Bordered();
  Shelf& shelf = ShelfFor(bordered.width, bordered.height);
  const int left = std::exchange(shelf.filled, shelf.filled + bordered.width);
  shelf.page->Write(left, shelf.top, bordered);
  const float side = static_cast<float>(page_side_);
  return {shelf.page, Vec2(left + 1, shelf.top + 1) / side, Vec2(bitmap.width, bitmap.height) / side};
}

std::vector<const Texture*> Atlas::Pages() const {
  std::vector<const Texture*> pages;
  for (const auto& page : pages_) pages.push_back(page.get());
  return pages;
}

void Atlas::Remove(const Texture* page) {
  std::erase_if(shelves_, [&](const Shelf& shelf) { return shelf.page == page; });
  std::erase_if(pages_, [&](const auto& held) { return held.get() == page; });
}

void Atlas::Clear() {
  shelves_.clear();
  pages_.clear();
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
  for (Shelf& shelf : shelves_) {
    const bool snug = height <= shelf.height && 2 * height > shelf.height;
    if (snug && shelf.filled + width <= page_side_) return shelf;
  }
  // A little headroom lets near sizes share the shelf.
  height = std::min(height + height / 8, page_side_);
  // The newest shelf is the lowest on its page, which need not be the newest page once one has been removed.
  Texture* page = shelves_.empty() ? nullptr : shelves_.back().page;
  int top = shelves_.empty() ? page_side_ : shelves_.back().top + shelves_.back().height;
  if (top + height > page_side_) {
    page = pages_.emplace_back(device_.MakeTexture(page_side_, page_side_)).get();
    top = 0;
  }
  return shelves_.emplace_back(Shelf{page, top, height});
}

}  // namespace tumbrelin
