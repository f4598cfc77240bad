/*
 * Turns colours into premultiplied bytes and derives smaller or bordered copies of a bitmap,
 * leaving the bitmap itself unchanged.
 */
#include "engine/render/bitmap.h"

#include <bit>

#include "engine/base/math.h"

namespace tumbrelin {
namespace {

/// Works on two channels at a time, in the two halves of a word.
Pixel Average(Pixel a, Pixel b, Pixel c, Pixel d) {
  // Four bytes and the rounding 2 make at most 1022, so a sum never carries into the other half.
  // Values of 255, 255, 0 and 0 give 512 >> 2 = 128.
  constexpr std::uint32_t kEveryOther = 0x00ff00ff, kRounding = 0x00020002;
  std::uint32_t even = kRounding, odd = kRounding;
  for (Pixel pixel : {a, b, c, d}) {
    const auto word = std::bit_cast<std::uint32_t>(pixel);
    even += word & kEveryOther;
    odd += (word >> 8) & kEveryOther;
  }
  // The mask drops the bits that the upper sum shifts into the lower half.
  return std::bit_cast<Pixel>(((even >> 2) & kEveryOther) | (((odd >> 2) & kEveryOther) << 8));
}

}  // namespace

Pixel Pixel::From(Color color) {
  const float alpha = Clamp01(color.a) * 255;
  const auto part = [alpha](float value) { return static_cast<std::uint8_t>(Clamp01(value) * alpha + 0.5f); };
  return {part(color.r), part(color.g), part(color.b), part(1)};
}

bool Bitmap::IsOpaque() const {
  return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; });
}

Bitmap Bitmap::Halved() const {
  Bitmap half((width + 1) / 2, (height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    const Pixel* upper = &At(0, 2 * y);
    const Pixel* lower = &At(0, std::min(2 * y + 1, height - 1));
    for (int x = 0; x < half.width; ++x) {
      // An odd width pairs its last column with itself: of 5 pixels, x = 2 takes column 4 twice.
      const int left = 2 * x, right = std::min(left + 1, width - 1);
      half.At(x, y) = Average(upper[left], upper[right], lower[left], lower[right]);
    }
  }
  return half;
}

Bitmap Bitmap::Bordered() const {
  Bitmap bordered(width + 2, height + 2);
  for (int y = 0; y < bordered.height; ++y) {
    // Needs at least one pixel, since an empty bitmap has no row to repeat.
    const Pixel* row = &At(0, std::clamp(y - 1, 0, height - 1));
    std::copy_n(row, width, &bordered.At(1, y));
    bordered.At(0, y) = row[0];
    bordered.At(width + 1, y) = row[width - 1];
  }
  return bordered;
}

}  // namespace tumbrelin
