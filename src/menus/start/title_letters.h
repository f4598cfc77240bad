#pragma once

#include <string_view>

#include "engine/base/math.h"

namespace tumbrelin {

/// A letter of the game's name: its picture in "start/", its place on the baseline in units, and its tilt in degrees.
struct TitleLetter {
  std::string_view picture;
  float x, tilt;
};

inline constexpr TitleLetter kTitle[] = {{"t", -5.95f, 5},  {"u", -4.37f, -3}, {"m", -2.25f, 2},
                                         {"b", -0.10f, -3}, {"r", 1.48f, 3},   {"e", 2.92f, -4},
                                         {"l", 4.26f, 2},   {"i", 5.08f, -3},  {"n", 6.33f, 3}};
inline constexpr Vec2 kStarOnTheI{5.18f, 2.4f};

}  // namespace tumbrelin
