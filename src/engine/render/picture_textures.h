#pragma once

#include <unordered_map>

#include "engine/render/atlas.h"
#include "engine/render/picture.h"

namespace tumbrelin {

/// A picture on the device: at its full size and halved again and again, so that it stays smooth however small.
struct LoadedPicture {
  std::vector<TextureRegion> levels;  ///< Empty if its file could not be read.
  float density = 1;                  ///< Texels to a design pixel, at the full size.
  bool opaque = false;
  /// For a big picture that is largely clear: the parts of its box that are not. Clear pixels cost as much as any.
  std::vector<Bounds> inkedParts;

  /// The level that suits so many window pixels to a design pixel.
  const TextureRegion& LevelFor(float zoom) const;
};

/// Loads each picture when it is first drawn, and lets go of those that the last scenes did without.
class PictureTextures {
 public:
  explicit PictureTextures(GraphicsDevice& device) : device_(device), atlas_(device) {}

  const LoadedPicture& Get(Picture picture);
  /// To be called between frames, once a scene has given way to another.
  void SceneChanged();

 private:
  struct Entry {
    LoadedPicture picture;
    std::vector<std::unique_ptr<Texture>> ownTextures;  ///< None for a picture in the atlas.
    int scenesUnused = 0;
  };

  Entry Load(Picture picture);

  GraphicsDevice& device_;
  Atlas atlas_;
  std::unordered_map<const Picture::Facts*, Entry> entries_;
};

}  // namespace tumbrelin
