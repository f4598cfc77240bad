#pragma once

#include <memory>
#include <string>

#include <SDL2/SDL_ttf.h>

#include "engine/render/fonts.h"

namespace tumbrelin {

/// One face of an installed font file, opened on first use. A missing file is reported once, and has no glyphs.
class FontFace {
 public:
  FontFace(std::string file, int index, float thicken) : file_(std::move(file)), index_(index), thicken_(thicken) {}

  bool Has(char32_t character);
  float Advance(char32_t character);
  float Kerning(char32_t first, char32_t second);
  GlyphShape Rasterize(char32_t character, int pixelsPerEm);

 private:
  /// Null if the file cannot be opened.
  TTF_Font* AtSize(int pixelsPerEm);

  std::string file_;
  int index_;
  float thicken_;
  std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font_{nullptr, TTF_CloseFont};
  int size_ = 0;
};

}  // namespace tumbrelin
