#pragma once

#include "engine/render/sprite.h"

namespace tumbrelin {

/// Shows a picture in its object's `UiRect`. One with slice borders is stretched to fill it (the borders shrink where
/// the rectangle is too small for them); any other is fitted, centred, keeping its shape. No picture is a flat colour.
class Image : public Drawable {
 public:
  /// The colour of the picture's "_paint" companion, if it has one.
  Color Paint = kWhite;
  /// Covers the rectangle, cropping the picture, where it would otherwise fit inside.
  bool Cover = false;
  /// The part that is shown, from the left.
  float Fill = 1;

  explicit Image(std::string_view picture = {}, Color tint = kWhite);

  void SetPicture(std::string_view name);
  Picture GetPicture() const { return picture_; }

  void Draw(Painter& painter) const override;

 private:
  Picture picture_;
};

}  // namespace tumbrelin
