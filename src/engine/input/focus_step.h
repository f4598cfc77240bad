#pragma once

#include <span>

#include "engine/base/math.h"

namespace tumbrelin {

/// Of the places `candidates`, the index of the one that a push from `from` towards `direction` (in window pixels, y
/// down) moves to, or -1 if none lies that way. Nearer along the push counts, a place off to the side counts as
/// further, and one much further to the side than ahead lies another way: the step goes to the neighbour that the eye
/// expects.
int FocusStep(Vec2 from, Vec2 direction, std::span<const Vec2> candidates);

}  // namespace tumbrelin
