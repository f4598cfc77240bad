#include "engine/input/focus_step.h"

#include <limits>

namespace tumbrelin {
namespace {

/// How much a pixel off to the side weighs against one along the push.
constexpr float kSideWeight = 2.5f;
/// Places less far ahead than this are beside the start, not beyond it.
constexpr float kLeastAhead = 8;  // pixels
/// A place further to the side than this many times its way ahead lies in another direction.
constexpr float kWidestSlant = 2;

}  // namespace

int FocusStep(Vec2 from, Vec2 direction, std::span<const Vec2> candidates) {
  const Vec2 along = Normalized(direction);
  const Vec2 across{-along.y, along.x};
  int best = -1;
  float bestCost = std::numeric_limits<float>::max();
  for (int i = 0; i < static_cast<int>(candidates.size()); ++i) {
    const Vec2 offset = candidates[i] - from;
    const float ahead = Dot(offset, along);
    const float aside = std::abs(Dot(offset, across));
    if (ahead < kLeastAhead || aside > kWidestSlant * ahead) continue;
    const float cost = ahead + kSideWeight * aside;
    if (cost < bestCost) best = i, bestCost = cost;
  }
  return best;
}

}  // namespace tumbrelin
