#pragma once

#include "engine/render/bitmap.h"

namespace tumbrelin {

/// Whose forms the Han characters take: Japanese and the two kinds of Chinese write the same ones differently.
enum class Script { Default, SimplifiedChinese, TraditionalChinese };

/// The shape of a character: white on clear, and cropped to its ink.
struct GlyphShape {
  Bitmap bitmap;
  int left = 0;       ///< Pixels from the pen to the bitmap's left edge,
  int top = 0;        ///< and from the baseline up to its top.
  float thicken = 0;  ///< Ems to grow by on every side, where the font is lighter than the main one.
};

/// The platform's type, provided as a service. Lengths are in ems.
class Fonts {
 public:
  virtual ~Fonts() = default;
  virtual bool Has(char32_t character) = 0;
  virtual float Advance(char32_t character, Script script) = 0;
  /// What to add to the advance between two neighbours.
  virtual float Kerning(char32_t first, char32_t second) = 0;
  virtual GlyphShape Rasterize(char32_t character, Script script, int pixelsPerEm) = 0;
};

}  // namespace tumbrelin
