#pragma once

#include <map>
#include <utility>

#include "engine/render/atlas.h"
#include "engine/render/fonts.h"

namespace tumbrelin {

/// A character as a text wants it.
struct Glyph {
  char32_t character;
  Script script;
  int outlineWidth;  ///< Hundredths of an em.

  auto operator<=>(const Glyph&) const = default;
};

/// A character on the device, in white. One with no ink has no textures.
struct LoadedGlyph {
  TextureRegion fill;
  TextureRegion outline;
  Bounds box;  ///< Of both, in ems from the pen.
};

/// Rasterizes characters as they are needed, at a ladder of sizes, so that type is sharp at any scale.
class GlyphTextures {
 public:
  static constexpr int kPageSide = 1024;  // pixels

  explicit GlyphTextures(GraphicsDevice& device) : atlas_(device, kPageSide) {}

  const LoadedGlyph& Get(Glyph glyph, float pixelsPerEm);
  /// Starts afresh if much has piled up.
  void BeginFrame();

 private:
  LoadedGlyph Load(Glyph glyph, int size);

  Atlas atlas_;
  std::map<std::pair<Glyph, int>, LoadedGlyph> glyphs_;
  int spent_ = 0;  // of this frame's budget
};

}  // namespace tumbrelin
