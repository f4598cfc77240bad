/*
 * Turns a course's control points into a finely sampled line and answers questions about it by
 * distance travelled. The constructor fills the samples, the running distance at each and the
 * total; the class's other methods only read them, so a distance from Nearest can go straight into
 * At or DirectionAt.
 */
#include "minigames/racing/track_route.h"

#include <limits>

#include "engine/render/shapes.h"

namespace tumbrelin {
namespace {

float DistanceSquared(Vec2 a, Vec2 b) { return Dot(a - b, a - b); }

float DistanceToSegment(Vec2 place, Vec2 from, Vec2 to) {
  const Vec2 stretch = to - from;
  const float share = Dot(stretch, stretch) > 0 ? Clamp01(Dot(place - from, stretch) / Dot(stretch, stretch)) : 0;
  return Distance(place, from + stretch * share);
}

}  // namespace

TrackRoute::TrackRoute(const std::vector<Vec2>& line, std::optional<int> teleport) : closed_(!teleport) {
  std::vector<Vec2> through = line;
  // The way starts after the teleport: with five points and a teleport of 1, the order becomes 2,
  // 3, 4, 0, 1.
  if (teleport) std::ranges::rotate(through, through.begin() + (*teleport + 1) % static_cast<int>(line.size()));
  if (closed_) {
    points_ = SmoothCurve(through, kSpacing, true);
    // The first sample again, so that the stretch that closes the loop counts in the length and At
    // can interpolate over it.
    points_.push_back(points_.front());
  } else {
    // Each end is given a point beyond it, so that the curve runs straight out of it rather than hooking.
    std::vector<Vec2> extended = through;
    extended.insert(extended.begin(), 2.f * through[0] - through[1]);
    extended.push_back(2.f * through.back() - through[through.size() - 2]);
    const std::vector<Vec2> curve = SmoothCurve(extended, kSpacing, false);
    const auto nearest = [&](Vec2 place) {
      return std::ranges::min_element(curve, {}, [&](Vec2 point) { return DistanceSquared(point, place); });
    };
    // Cuts off the added ends, keeping the samples from the one nearest the first point to the one
    // nearest the last, both included.
    points_.assign(nearest(through.front()), std::next(nearest(through.back())));
  }
  along_.push_back(0);
  for (std::size_t i = 1; i < points_.size(); ++i)
    along_.push_back(along_.back() + Distance(points_[i - 1], points_[i]));
  length_ = along_.back();
}

float TrackRoute::Wrapped(float along) const {
  const float wrapped = std::fmod(along, length_);
  return wrapped < 0 ? wrapped + length_ : wrapped;
}

Vec2 TrackRoute::At(float along) const {
  along = closed_ ? Wrapped(along) : std::clamp(along, 0.f, length_);
  const auto next = std::ranges::upper_bound(along_, along);
  // Kept from 1 to the last index, so that i - 1 and i both exist; at the full length upper_bound
  // finds nothing and the last stretch is used.
  const std::size_t i = std::clamp<std::size_t>(next - along_.begin(), 1, points_.size() - 1);
  const float stretch = along_[i] - along_[i - 1];
  return Lerp(points_[i - 1], points_[i], stretch > 0 ? (along - along_[i - 1]) / stretch : 0);
}

Vec2 TrackRoute::DirectionAt(float along) const {
  constexpr float kReach = 0.3f;  // units to each side
  if (closed_) return Normalized(At(along + kReach) - At(along - kReach));
  along = std::clamp(along, 0.f, length_);
  return Normalized(At(std::min(length_, along + kReach)) - At(std::max(0.f, along - kReach)));
}

float TrackRoute::Nearest(Vec2 place) const {
  std::size_t best = 0;
  for (std::size_t i = 1; i < points_.size(); ++i) {
    if (DistanceSquared(points_[i], place) < DistanceSquared(points_[best], place)) best = i;
  }
  return along_[best];
}

float TrackRoute::DistanceFrom(Vec2 place) const {
  float nearest = std::numeric_limits<float>::max();
  for (std::size_t i = 1; i < points_.size(); ++i) {
    nearest = std::min(nearest, DistanceToSegment(place, points_[i - 1], points_[i]));
  }
  return nearest;
}

}  // namespace tumbrelin
