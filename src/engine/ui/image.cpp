/*
 * Draws a picture into a rectangle: as a flat box if there is none, as nine cells if it has a
 * middle to stretch, or else as one piece, fitted or covering. `Draw` works out the visible part,
 * and both ways of drawing a picture end in `DrawCropped`, which trims target and source alike.
 */
#include "engine/ui/image.h"

#include "engine/render/painter.h"
#include "engine/ui/rect.h"

namespace tumbrelin {
namespace {

/// Stretches `source` over `target`, and draws what of that lies in `shown`.
void DrawCropped(Painter& painter, Picture picture, Bounds source, Bounds target, Bounds shown, Color color) {
  const Bounds kept{shown.Clamp(target.min), shown.Clamp(target.max)};
  // Also keeps a target without width or height from reaching the division below.
  if (kept.Size().x <= 0 || kept.Size().y <= 0) return;
  // A source 100 wide on a target 200 wide has the ratio 0.5, so if only the left 100 are shown,
  // the left 50 of the source are drawn.
  const Vec2 ratio = source.Size() / target.Size();
  const Bounds part{source.min + (kept.min - target.min) * ratio, source.min + (kept.max - target.min) * ratio};
  painter.DrawPart(picture, part, painter.Placement(), kept, color);
}

void DrawSliced(Painter& painter, Picture picture, Bounds middle, Bounds rect, Color color) {
  const Bounds box = picture.Box();
  const Vec2 lower = middle.min - box.min, upper = box.max - middle.max;
  const Vec2 room = rect.Size() / (lower + upper);
  // One factor for both axes, so the corners keep their shape. Borders of 30 and 30 in a width of
  // 40 shrink to 20 each, and the middle column, now empty, is skipped.
  const float shrink = std::min({1.f, room.x, room.y});
  const Vec2 from[] = {box.min, middle.min, middle.max, box.max};
  const Vec2 to[] = {rect.min, rect.min + lower * shrink, rect.max - upper * shrink, rect.max};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto cell = [&](const Vec2* lines) {
        return Bounds{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
      };
      DrawCropped(painter, picture, cell(from), cell(to), rect, color);
    }
  }
}

}  // namespace

Image::Image(std::string_view picture, Color tint) : picture_(picture) { Tint = tint; }

void Image::SetPicture(std::string_view name) {
  if (name != picture_.Name()) picture_ = Picture(name);
}

void Image::Draw(Painter& painter) const {
  const UiRect* own = Self().Get<UiRect>();
  const Bounds box = picture_.Box();
  const Bounds rect = own ? own->Local() : box;
  if (rect.Size().x <= 0 || rect.Size().y <= 0) return;
  const auto filled = [this](Bounds area) {
    if (Fill < 1) area.max.x = Lerp(area.min.x, area.max.x, Fill);
    return area;
  };
  if (!picture_) return painter.DrawBox(painter.Placement(), filled(rect), kWhite);

  const Vec2 ratio = rect.Size() / box.Size();
  // A 100 by 50 picture in a 200 by 200 rectangle has the ratios 2 and 4: fitted it becomes 200 by
  // 100, covering it becomes 400 by 200 and is cropped.
  const float zoom = Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y);
  const auto fitted = [&](Bounds part) {
    return Bounds{rect.Centre() + (part.min - box.Centre()) * zoom, rect.Centre() + (part.max - box.Centre()) * zoom};
  };
  // `Fill` squeezes a sliced picture into the narrower box with its right border intact, but cuts
  // any other off.
  const Bounds shown = filled(Cover || picture_.Middle() ? rect : fitted(box));
  if (Cover) painter.WillCover(picture_, painter.Placement(), shown, kWhite);
  // The paint goes first, so the picture lies over it. Both are placed from the picture's own box,
  // which keeps them aligned if their boxes differ.
  for (const auto& [layer, color] : {std::pair(picture_.Paint(), Paint), std::pair(picture_, kWhite)}) {
    if (!layer) continue;
    if (const auto middle = picture_.Middle()) {
      DrawSliced(painter, layer, layer.Middle().value_or(*middle), shown, color);
    } else {
      DrawCropped(painter, layer, layer.Box(), fitted(layer.Box()), shown, color);
    }
  }
}

}  // namespace tumbrelin
