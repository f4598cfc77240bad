#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/color.h"

namespace tumbrelin {

/// A colour already multiplied by its alpha, so that filtering never drags in the colour of what is transparent.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  static Pixel From(Color color);
  bool operator==(const Pixel&) const = default;
};

/// Pixels in rows, from the top.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  Bitmap() = default;
  Bitmap(int width, int height) : width(width), height(height), pixels(width * height) {}

  Pixel& At(int x, int y) { return pixels[y * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[y * width + x]; }
  bool IsEmpty() const { return pixels.empty(); }
  bool IsOpaque() const;

  /// Half the size, rounded up.
  Bitmap Halved() const;
  /// With its outermost pixels repeated once all round.
  Bitmap Bordered() const;
};

}  // namespace tumbrelin
