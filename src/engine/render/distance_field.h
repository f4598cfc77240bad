#pragma once

#include "engine/render/bitmap.h"

namespace tumbrelin {

/// How far each pixel lies from a shape, for growing the shape evenly.
class DistanceField {
 public:
  /// Covers the bitmap and `margin` pixels all round it. The shape is the bitmap's alpha.
  DistanceField(const Bitmap& shape, int margin);

  /// The shape grown by `radius` pixels and smeared down by `drop`, in white.
  Bitmap Grown(float radius, int drop = 0) const;

 private:
  int width_;
  int height_;
  std::vector<float> distances_;  // From a pixel's centre to the edge: -0.5 anywhere inside.
};

}  // namespace tumbrelin
