/*
 * Draws pictures in the object's space, measured in design pixels: a sprite once, over its paint,
 * and a tiled picture as often as the view needs. The tiled one maps the visible area back into
 * that space, cuts it to its own size and fills it from a grid of cells. Where a cover test is
 * given, tiles are cut into pieces and only those that show are drawn.
 */
#include "engine/render/sprite.h"

#include "engine/render/painter.h"

namespace tumbrelin {
namespace {

constexpr float kMostTiles = 10000;

/// The object's space, in design pixels.
Affine PictureSpace(const Painter& painter, Vec2 flip = Vec2(1)) {
  return painter.Placement() * Affine::From(Vec2(0), 0, flip / kPixelsPerUnit);
}

}  // namespace

Object& Object::Sprite(std::string_view name, Color tint) { return With<SpriteRenderer>(name, tint); }

SpriteRenderer::SpriteRenderer(std::string_view picture, Color tint) : picture_(picture) { Tint = tint; }

void SpriteRenderer::SetPicture(std::string_view name) {
  if (name != picture_.Name()) picture_ = Picture(name);
}

void SpriteRenderer::Draw(Painter& painter) const {
  const Affine placement = PictureSpace(painter, {FlipX ? -1 : 1, FlipY ? -1 : 1});
  if (const Picture paint = picture_.Paint()) painter.DrawPicture(paint, placement, Paint);
  // White, because the renderer has already put the tint into the painter's setting.
  painter.DrawPicture(picture_, placement, kWhite);
}

TiledSprite::TiledSprite(std::string_view picture, Vec2 size) : picture_(picture), size_(size) {}

void TiledSprite::Draw(Painter& painter) const {
  if (!picture_) return;
  const Affine placement = PictureSpace(painter);
  Bounds area = BoundsOf(placement.Inverse(), painter.Visible());
  if (size_ != Vec2(0)) {
    const Bounds own = Bounds::Around(Vec2(0), size_ * kPixelsPerUnit);
    area = {own.Clamp(area.min), own.Clamp(area.max)};
  }
  const Bounds box = picture_.Box();
  const Vec2 tile = box.Size();
  // Whole tiles of offset change nothing, so only the fraction counts: 2.25 acts as 0.25, and
  // -0.25 as 0.75.
  const Vec2 start = box.min + glm::fract(Offset) * tile;
  // With tiles of 100 from a start of 0, an area from -150 to 250 has its first cell at -2 and
  // needs 5, up to 300.
  const Vec2 first = glm::floor((area.min - start) / tile);
  const Vec2 count = glm::ceil((area.max - start) / tile) - first;
  // Put as a negation so that NaN, which a picture box without size can lead to, returns as well.
  if (!(count.x * count.y <= kMostTiles)) return;

  painter.WillCover(picture_, placement, area, kWhite);
  for (int row = 0; row < count.y; ++row) {
    for (int column = 0; column < count.x; ++column) {
      // Neighbours work out their shared edge by the same sum, so no crack opens between them.
      const Vec2 cell = first + Vec2(column, row);
      const Vec2 corner = start + cell * tile;
      const Bounds target{area.Clamp(corner), area.Clamp(start + (cell + 1.f) * tile)};
      const auto draw = [&](const Bounds& part) {
        // The same cut, moved into the picture's box, so a tile at the area's edge is cropped and
        // not squeezed.
        const Bounds source{part.min - corner + box.min, part.max - corner + box.min};
        painter.DrawPart(picture_, source, placement, part, kWhite);
      };
      if (!IsCovered) {
        draw(target);
        continue;
      }
      const int pieces = std::max(PiecesAcross, 1);
      const auto cut = [&](int across, int down) {
        return glm::mix(target.min, target.max, Vec2(across, down) / static_cast<float>(pieces));
      };
      // Each run of pieces in a row that shows is drawn as one, and a tile that shows whole as one.
      std::vector<std::pair<int, int>> runs;  // [from, to) in each row, row by row
      for (int down = 0; down < pieces; ++down) {
        // Goes one past the last piece to close a run that reaches the row's end. With 4 pieces
        // and the third of row 1 covered, the runs are [4, 6) and [7, 8).
        for (int across = 0, from = 0; across <= pieces; ++across) {
          if (across < pieces && !IsCovered({cut(across, down), cut(across + 1, down + 1)})) continue;
          if (from < across) runs.emplace_back(down * pieces + from, down * pieces + across);
          from = across + 1;
        }
      }
      // One full run for each row means that nothing is covered.
      if (std::ssize(runs) == pieces &&
          std::ranges::all_of(runs, [&](auto run) { return run.second - run.first == pieces; })) {
        draw(target);
        continue;
      }
      for (const auto& [from, to] : runs) {
        const int down = from / pieces;
        // The end is exclusive and may be the next row's start, so the row is subtracted: 8 in row
        // 1 of 4 pieces gives 4, where a remainder would give 0.
        draw({cut(from % pieces, down), cut(to - down * pieces, down + 1)});
      }
    }
  }
}

}  // namespace tumbrelin
