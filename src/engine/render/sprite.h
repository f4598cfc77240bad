#pragma once

#include <functional>
#include <string_view>

#include "engine/render/drawable.h"
#include "engine/render/picture.h"

namespace tumbrelin {

/// Shows a picture with its pivot on the object, 108 pixels to the unit. If the picture has a "_paint" companion, that
/// is drawn under it in the `Paint` colour.
class SpriteRenderer : public Drawable {
 public:
  Color Paint = kWhite;
  bool FlipX = false;
  bool FlipY = false;

  explicit SpriteRenderer(std::string_view picture = {}, Color tint = kWhite);

  /// An empty name shows nothing.
  void SetPicture(std::string_view name);
  void SetPicture(Picture picture) { picture_ = picture; }
  Picture GetPicture() const { return picture_; }

  void Draw(Painter& painter) const override;

 private:
  Picture picture_;
};

/// Repeats a picture over an area centred on the object, or over the whole view, whatever its shape.
class TiledSprite : public Drawable {
 public:
  Vec2 Offset{0};  ///< How far the pattern is moved, in tiles.
  /// Whether something opaque always lies over a box of the object's own space, in design pixels, so that the
  /// pattern need not be drawn there. It is asked of each tile cut into this many pieces across.
  std::function<bool(const Bounds&)> IsCovered;
  int PiecesAcross = 4;

  /// A size of zero fills the view.
  explicit TiledSprite(std::string_view picture, Vec2 size = Vec2(0));

  void Draw(Painter& painter) const override;

 private:
  Picture picture_;
  Vec2 size_;
};

}  // namespace tumbrelin
