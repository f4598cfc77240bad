#pragma once

#include <map>
#include <tuple>

#include "engine/render/atlas.h"
#include "engine/render/fonts.h"

namespace tumbrelin {

/// A character on the device, in white. One with no ink has no textures.
struct LoadedGlyph {
  TextureRegion fill;
  TextureRegion outline;
  Bounds box;  ///< Of both, in ems from the pen.
};

/// Rasterizes characters as they are needed, at a ladder of sizes, so that type is sharp at any scale.
class GlyphTextures {
 public:
  explicit GlyphTextures(GraphicsDevice& device) : atlas_(device) {}

  const LoadedGlyph& Get(char32_t character, Script script, float pixelsPerEm);
  /// To be called between frames: starts afresh if much has piled up.
  void Trim();

 private:
  LoadedGlyph Load(char32_t character, Script script, int size);

  Atlas atlas_;
  std::map<std::tuple<char32_t, Script, int>, LoadedGlyph> glyphs_;
};

}  // namespace tumbrelin
