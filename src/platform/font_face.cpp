#include "platform/font_face.h"

#include "engine/base/log.h"
#include "platform/sdl_handles.h"

namespace tumbrelin {
namespace {

constexpr int kMeasuringSize = 1000;  // pixels: metrics come in whole ones

/// The pen's travel over some characters. The spaces keep overhanging ink out of the measure.
int PaddedWidth(TTF_Font* font, char32_t first = 0, char32_t second = 0) {
  Uint16 text[5] = {' '};
  int length = 1, width = 0;
  for (char32_t character : {first, second, U' '}) {
    if (character) text[length++] = character;
  }
  TTF_SizeUNICODE(font, text, &width, nullptr);
  return width;
}

}  // namespace

bool FontFace::Has(char32_t character) {
  TTF_Font* font = AtSize(kMeasuringSize);
  return font && TTF_GlyphIsProvided32(font, character);
}

float FontFace::Advance(char32_t character) {
  int advance = 0;
  if (TTF_Font* font = AtSize(kMeasuringSize)) {
    TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, nullptr, &advance);
  }
  return static_cast<float>(advance) / kMeasuringSize + 2 * thicken_;
}

// SDL_ttf's own kerning call reads only the old kind of table, which these fonts lack; its shaper reads the new.
float FontFace::Kerning(char32_t first, char32_t second) {
  TTF_Font* font = AtSize(kMeasuringSize);
  if (!font) return 0;
  const int apart = PaddedWidth(font, first) + PaddedWidth(font, second) - PaddedWidth(font);
  return static_cast<float>(PaddedWidth(font, first, second) - apart) / kMeasuringSize;
}

GlyphShape FontFace::Rasterize(char32_t character, int pixelsPerEm) {
  TTF_Font* font = AtSize(pixelsPerEm);
  int left = 0, right = 0, bottom = 0, top = 0;
  if (!font || TTF_GlyphMetrics32(font, character, &left, &right, &bottom, &top, nullptr) != 0) return {};
  // In the shaded form a pixel's palette index is its cover.
  const SdlHandle<SDL_Surface> line(TTF_RenderGlyph32_Shaded(font, character, {255, 255, 255, 255}, {0, 0, 0, 255}));
  if (!line) return {};

  // The surface is a whole line high, and starts at the pen unless the ink reaches further.
  const SDL_Rect whole{0, 0, line->w, line->h};
  SDL_Rect ink{std::max(left, 0), std::max(TTF_FontAscent(font) - top, 0), right - left, top - bottom};
  if (!SDL_IntersectRect(&ink, &whole, &ink)) return {};
  GlyphShape shape{Bitmap(ink.w, ink.h), left + static_cast<int>(std::lround(thicken_ * pixelsPerEm)), top, thicken_};
  for (int y = 0; y < ink.h; ++y) {
    const Uint8* row = static_cast<const Uint8*>(line->pixels) + (ink.y + y) * line->pitch + ink.x;
    for (int x = 0; x < ink.w; ++x) shape.bitmap.At(x, y) = {row[x], row[x], row[x], row[x]};
  }
  return shape;
}

TTF_Font* FontFace::AtSize(int pixelsPerEm) {
  if (size_ == 0) {
    font_.reset(TTF_OpenFontIndex(file_.c_str(), pixelsPerEm, index_));
    if (font_) {
      TTF_SetFontHinting(font_.get(), TTF_HINTING_NONE);
    } else {
      Log::Error("Cannot open the font {}", file_);
    }
  } else if (font_ && size_ != pixelsPerEm) {
    TTF_SetFontSize(font_.get(), pixelsPerEm);
  }
  size_ = pixelsPerEm;
  return font_.get();
}

}  // namespace tumbrelin
