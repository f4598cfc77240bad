#include "engine/render/picture_textures.h"

#include "engine/base/assets.h"

namespace tumbrelin {
namespace {

constexpr int kLargestInAtlas = 400;  // pixels, on either side
constexpr int kSmallestLevel = 8;     // pixels, on the longer side
constexpr int kMostAtlasPages = 5;
/// Linear filtering reads two texels each way: at more than about this many to a pixel, edges begin to crawl.
constexpr float kMostTexelsPerPixel = 1.8f;

}  // namespace

const TextureRegion& LoadedPicture::LevelFor(float zoom) const {
  std::size_t level = 0;
  for (float texels = density; texels > kMostTexelsPerPixel * zoom && level + 1 < levels.size(); texels /= 2) ++level;
  return levels[level];
}

const LoadedPicture& PictureTextures::Get(Picture picture) {
  auto found = entries_.find(picture.facts_);
  if (found == entries_.end()) found = entries_.emplace(picture.facts_, Load(picture)).first;
  found->second.scenesUnused = 0;
  return found->second.picture;
}

void PictureTextures::SceneChanged() {
  // Shelves cannot be freed one by one, so the atlas starts afresh when it has grown large.
  const bool repack = atlas_.PageCount() > kMostAtlasPages;
  if (repack) atlas_.Clear();
  for (auto at = entries_.begin(); at != entries_.end();) {
    Entry& entry = at->second;
    const bool release = entry.ownTextures.empty() ? repack : ++entry.scenesUnused > 1;
    at = release ? entries_.erase(at) : std::next(at);
  }
}

PictureTextures::Entry PictureTextures::Load(Picture picture) {
  Entry entry;
  Bitmap bitmap = device_.ReadImage(Assets::Path("art/" + picture.Name() + ".png"));
  if (bitmap.IsEmpty()) return entry;
  entry.picture.density = bitmap.width / picture.Box().Size().x;
  entry.picture.opaque = bitmap.IsOpaque();
  const bool small = std::max(bitmap.width, bitmap.height) <= kLargestInAtlas;

  // Halving rounds up, so the picture may end part of the way through a level's last texel.
  for (Vec2 extent(bitmap.width, bitmap.height);; extent /= 2, bitmap = bitmap.Halved()) {
    TextureRegion region{.size = Vec2(1)};
    if (small) {
      region = atlas_.Add(bitmap);
    } else {
      Texture& texture = *entry.ownTextures.emplace_back(device_.MakeTexture(bitmap.width, bitmap.height));
      texture.Write(0, 0, bitmap);
      region.texture = &texture;
    }
    region.size *= extent / Vec2(bitmap.width, bitmap.height);
    entry.picture.levels.push_back(region);
    if (std::max(bitmap.width, bitmap.height) < 2 * kSmallestLevel) return entry;
  }
}

}  // namespace tumbrelin
