#include "engine/render/glyph_textures.h"

#include "engine/base/services.h"
#include "engine/render/distance_field.h"

namespace tumbrelin {
namespace {

constexpr float kOutlineDrop = 0.45f;  // of its width
constexpr int kMostPages = 6;
constexpr int kFrameBudget = 240 * 240;  // pixels of em squares: a few milliseconds of work

/// Small type is rasterized larger than it is shown, which keeps it sharp wherever it falls between pixels.
int RasterSize(float pixelsPerEm) {
  constexpr int kLadder[] = {16, 22, 30, 42, 58, 80, 112, 160, 240, 360};
  constexpr float kOversampling = 1.3f, kMostExtra = 16;
  const float wanted = std::min(pixelsPerEm * kOversampling, pixelsPerEm + kMostExtra);
  return *std::lower_bound(std::begin(kLadder), std::end(kLadder) - 1, wanted);
}

}  // namespace

const LoadedGlyph& GlyphTextures::Get(Glyph glyph, float pixelsPerEm) {
  const int size = RasterSize(pixelsPerEm);
  const auto next = glyphs_.lower_bound({glyph, size});
  if (next != glyphs_.end() && next->first == std::pair(glyph, size)) return next->second;
  // A headline that swells would stall a frame at every rung, so a letter may make do with the rung below for a while.
  if (spent_ >= kFrameBudget && next != glyphs_.begin()) {
    const auto& [below, loaded] = *std::prev(next);
    if (below.first == glyph && 3 * below.second >= 2 * size) return loaded;
  }
  spent_ += size * size;
  return glyphs_.emplace_hint(next, std::pair(glyph, size), Load(glyph, size))->second;
}

void GlyphTextures::BeginFrame() {
  spent_ = 0;
  if (atlas_.PageCount() <= kMostPages) return;
  glyphs_.clear();
  atlas_.Clear();
}

LoadedGlyph GlyphTextures::Load(Glyph glyph, int size) {
  Fonts* fonts = Services::Find<Fonts>();
  const GlyphShape shape = fonts ? fonts->Rasterize(glyph.character, glyph.script, size) : GlyphShape{};
  const float outline = glyph.outlineWidth * size / 100.f;
  const float radius = outline + shape.thicken * size;
  const int drop = std::lround(kOutlineDrop * outline);
  const int margin = static_cast<int>(radius) + drop + 2;
  const Vec2 extent = Vec2(shape.bitmap.width, shape.bitmap.height) + 2.f * margin;
  if (shape.bitmap.IsEmpty() || std::max(extent.x, extent.y) > kPageSide - 2) return {};

  const DistanceField field(shape.bitmap, margin);
  const Vec2 lowerLeft(shape.left - margin, shape.top + margin - extent.y);
  const float em = size;
  return {atlas_.Add(field.Grown(shape.thicken * size)),
          atlas_.Add(field.Grown(radius, drop)),
          {lowerLeft / em, (lowerLeft + extent) / em}};
}

}  // namespace tumbrelin
