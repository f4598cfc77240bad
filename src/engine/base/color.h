/*
 * A small value type for colours, usable at compile time, whose operations return new colours and
 * clamp nothing.
 */
#pragma once

#include <cstdint>

namespace tumbrelin {

/// A colour with straight (not premultiplied) alpha, each part from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Bytes(int r, int g, int b, int a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    // Takes the bytes from the top down: 0x232042 gives 35, 32 and 66.
    return Bytes((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255).WithAlpha(alpha);
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Tints part by part, so white changes nothing.
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;
};

constexpr Color Mix(const Color& from, const Color& to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
// White rather than black, so that a mix towards white changes only the alpha: halfway is {1, 1,
// 1, 0.5}.
inline constexpr Color kClear{1, 1, 1, 0};
inline constexpr Color kInk = Color::Hex(0x232042);

}  // namespace tumbrelin
