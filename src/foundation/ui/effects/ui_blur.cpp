/*
 * Gives the painter a function that shrinks a snapshot and then blurs it with a five-pixel mean,
 * one direction per pass.
 */
#include "foundation/ui/effects/ui_blur.h"

#include "engine/render/painter.h"

namespace tumbrelin {
namespace {

/// Blurs along the rows and swaps them with the columns, so that two calls blur both ways.
Bitmap BlurredAndTurned(const Bitmap& source) {
  constexpr int kReach = 2, kTaps = 2 * kReach + 1;
  Bitmap result(source.height, source.width);
  for (int y = 0; y < source.height; ++y) {
    for (int x = 0; x < source.width; ++x) {
      int r = 0, g = 0, b = 0;
      for (int tap = x - kReach; tap <= x + kReach; ++tap) {
        // Taps past an edge read the edge pixel: when x is 0, taps -2, -1 and 0 all read pixel 0.
        const Pixel pixel = source.At(std::clamp(tap, 0, source.width - 1), y);
        r += pixel.r;
        g += pixel.g;
        b += pixel.b;
      }
      // Adding half the divisor rounds to the nearest: a sum of 13 gives 15 / 5 = 3.
      const auto mean = [](int sum) { return static_cast<std::uint8_t>((sum + kReach) / kTaps); };
      result.At(y, x) = {mean(r), mean(g), mean(b), 255};
    }
  }
  return result;
}

}  // namespace

void UIBlur::Draw(Painter& painter) const {
  painter.DrawSnapshot(snapshot_, [this](Bitmap bitmap) {
    for (int i = 0; i < static_cast<int>(DownSample); ++i) bitmap = bitmap.Halved();
    // Each pass turns the picture, so the count must be even to leave it upright.
    for (int i = 0; i < 2 * Iteration; ++i) bitmap = BlurredAndTurned(bitmap);
    return bitmap;
  });
}

}  // namespace tumbrelin
