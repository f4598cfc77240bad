#pragma once

#include <string_view>

#include "engine/render/drawable.h"

namespace tumbrelin {

/// A cheap handle on a baked picture. An unknown name is a logged error, and gives an empty handle.
class Picture {
 public:
  Picture() = default;
  explicit Picture(std::string_view name);
  static bool Exists(std::string_view name);

  explicit operator bool() const;
  const std::string& Name() const;
  /// Its extent around its pivot, in design pixels.
  Bounds Box() const;
};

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
  void SetPicture(Picture picture);
  Picture GetPicture() const;

  void Draw(Painter& painter) const override;
};

/// Repeats a picture over an area centred on the object, or over the whole view, whatever its shape.
class TiledSprite : public Drawable {
 public:
  Vec2 Offset{0};  ///< In tiles.

  /// A size of zero fills the view.
  explicit TiledSprite(std::string_view picture, Vec2 size = Vec2(0));

  void Draw(Painter& painter) const override;
};

}  // namespace tumbrelin
