/*
 * Turns a body's surroundings and some chance into a direction to push it in. The heading, in
 * degrees, starts at the body's rotation and drifts at a rate that is drawn anew every so often.
 * Obstacles are probed along the heading just drifted to, and a find replaces it before the answer
 * is given. Heading and drift last from call to call.
 */
#include "engine/nav/wander.h"

#include "engine/base/random.h"
#include "engine/time/time.h"

namespace tumbrelin {
namespace {

constexpr float kShortestDrift = 0.25f, kLongestDrift = 0.7f;  // seconds
constexpr float kWhiskerAngle = 35;
constexpr float kWhiskerLength = 0.7f;  // of the look ahead
constexpr float kScatter = 50;          // degrees about the way back

}  // namespace

Vec2 Wander::Next(const Body& body) {
  if (!heading_) heading_ = body.Self().Rotation();
  drift_left_ -= Time::Delta();
  if (drift_left_ <= 0) {
    drift_ = Random().Float(-Restlessness, Restlessness);
    drift_left_ = Random().Float(kShortestDrift, kLongestDrift);
  }
  *heading_ += drift_ * Time::Delta();
  // A wall straight to the right has a normal at 180 degrees, so the new heading falls between 130
  // and 230.
  if (const std::optional<Vec2> back = Obstruction(body)) {
    heading_ = AngleOf(*back) + Random().Float(-kScatter, kScatter);
  }
  return Direction(*heading_);
}

std::optional<Vec2> Wander::Obstruction(const Body& body) const {
  const Vec2 position = body.Self().Position();
  if (const Vec2 ahead = position + Direction(*heading_) * LookAhead; Area && !Area->Contains(ahead)) {
    return Area->Centre() - position;
  }
  // The middle ray goes first, so its normal wins over those of the shorter side rays.
  for (const float side : {0.f, kWhiskerAngle, -kWhiskerAngle}) {
    const std::optional<RayHit> hit =
        Physics::Raycast(position, Direction(*heading_ + side), LookAhead * (side == 0 ? 1 : kWhiskerLength),
                         {.layers = Walls, .triggers = AvoidsTriggers, .ignore = &body});
    if (hit) return hit->normal;
  }
  return {};
}

}  // namespace tumbrelin
