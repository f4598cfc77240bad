/*
 * Measures how far each pixel lies from a shape's edge, then draws the shape at any radius from
 * those distances. The constructor seeds the inked pixels and spreads them outwards; `Grown` only
 * reads the result, so one field serves several radii.
 */
#include "engine/render/distance_field.h"

#include "engine/base/math.h"

namespace tumbrelin {

DistanceField::DistanceField(const Bitmap& shape, int margin)
    : width_(shape.width + 2 * margin), height_(shape.height + 2 * margin), distances_(width_ * height_, 1e6f) {
  // Each pixel learns from its neighbours which inked pixel is nearest, in one sweep down and one back up. Partial
  // cover tells how far within that pixel the edge lies.
  struct Source {
    float x = -1e6f, y = 0, inset = 0;
  };
  std::vector<Source> sources(distances_.size());
  for (int y = 0; y < shape.height; ++y) {
    for (int x = 0; x < shape.width; ++x) {
      if (shape.At(x, y).a == 0) continue;
      const int at = (y + margin) * width_ + x + margin;
      // Full cover gives -0.5, half cover about 0, and the faintest nearly 0.5.
      distances_[at] = 0.5f - shape.At(x, y).a / 255.f;
      sources[at] = {static_cast<float>(x + margin), static_cast<float>(y + margin), distances_[at]};
    }
  }
  const auto learn = [&](int x, int y, int fromX, int fromY) {
    if (fromX < 0 || fromX >= width_ || fromY < 0 || fromY >= height_) return;
    const int at = y * width_ + x, from = fromY * width_ + fromX;
    // Pixels not yet reached hold 1e6, so nothing is ever learnt from their empty sources.
    if (distances_[from] >= distances_[at]) return;
    const Source& source = sources[from];
    // Measured afresh from the source, so steps do not add up errors: 3 pixels beside a fully
    // inked one it is 3 - 0.5 = 2.5.
    const float distance = Length({source.x - x, source.y - y}) + source.inset;
    if (distance >= distances_[at]) return;
    distances_[at] = distance;
    sources[at] = source;
  };
  for (int step : {1, -1}) {
    for (int y = step > 0 ? 0 : height_ - 1; y >= 0 && y < height_; y += step) {
      for (int x = 0; x < width_; ++x) {
        for (int aside : {-1, 0, 1}) learn(x, y, x + aside, y - step);
        learn(x, y, x - 1, y);
      }
      for (int x = width_ - 1; x >= 0; --x) learn(x, y, x + 1, y);
    }
  }
}

Bitmap DistanceField::Grown(float radius, int drop) const {
  Bitmap grown(width_, height_);
  for (int at = 0; at < width_ * height_; ++at) {
    // Joins the shape with a copy `drop` rows lower. The topmost rows read the top left corner
    // instead, so the margin must exceed the radius enough to leave that corner clear.
    const float distance = std::min(distances_[at], distances_[std::max(at - drop * width_, 0)]);
    const auto cover = static_cast<std::uint8_t>(255 * Clamp01(radius + 0.5f - distance));
    grown.pixels[at] = {cover, cover, cover, cover};
  }
  return grown;
}

}  // namespace tumbrelin
