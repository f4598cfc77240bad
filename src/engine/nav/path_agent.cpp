#include "engine/nav/path_agent.h"

#include "engine/time/time.h"

namespace tumbrelin {
namespace {

constexpr float kArrivalDistance = 0.03f;
constexpr float kCornerDistance = 0.15f;
/// A destination that has moved less than this is the same one, on the move.
constexpr float kLongestDrift = 0.5f;
/// Spares the search when the destination changes in every step and cannot be reached.
constexpr float kIdleRepathInterval = 0.1f;  // seconds
/// How often an agent that stands short of its destination tries again.
constexpr float kRetryInterval = 1;  // seconds

constexpr float kPatience = 0.25f;      // seconds
constexpr float kSidestepTime = 0.35f;  // seconds
constexpr float kSidestepAngle = -70;   // to the right, so that two who meet pass each other

}  // namespace

void PathAgent::OnCreated() {
  body_ = Self().Get<Body>();
  if (!body_) body_ = Self().Add<Body>(BodySettings{.type = BodyType::Kinematic});
}

void PathAgent::GoTo(Vec2 place) {
  Target = nullptr;
  place_ = place;
}

void PathAgent::Stop() {
  Target = nullptr;
  place_.reset();
  ForgetWay();
}

void PathAgent::Teleport(Vec2 position) {
  Self().SetPosition(position);
  if (body_) body_->Teleport(position);
  ForgetWay();
}

std::optional<Vec2> PathAgent::Destination() const { return Target ? Target->Position() : place_; }

bool PathAgent::HasArrived() const {
  const std::optional<Vec2> destination = Destination();
  return way_.empty() && destination && planned_for_ && Distance(*destination, *planned_for_) < kLongestDrift;
}

void PathAgent::ForgetWay() {
  way_.clear();
  planned_for_.reset();
  velocity_ = Vec2(0);
  held_up_for_ = sidestep_left_ = 0;
}

void PathAgent::OnStep() {
  if (Target) place_.reset();
  const std::optional<Vec2> destination = Destination();
  if (!destination) return ForgetWay();
  KeepWayFresh(*destination);
  // It digs its heels in: a body without drag would drift from one shove for ever, and never make its next corner.
  body_->SetVelocity(MoveTowards(body_->Velocity(), Vec2(0), Acceleration * Time::kStep));
  if (TurnSpeed > 0) body_->SetAngularVelocity(0);

  const Vec2 wanted = AroundBlockers(WantedVelocity());
  velocity_ = way_.empty() ? Vec2(0) : MoveTowards(velocity_, wanted, Acceleration * Time::kStep);
  last_position_ = Self().Position();
  if (velocity_ == Vec2(0)) return;
  Self().Move(velocity_ * Time::kStep);
  const float turn = DeltaAngle(Self().Rotation() + Forward, AngleOf(velocity_));
  if (TurnSpeed > 0) Self().Rotate(MoveTowards(0, turn, TurnSpeed * Time::kStep));
}

void PathAgent::KeepWayFresh(Vec2 destination) {
  if (!Grid) Grid = NavGrid::OfScene();
  const Vec2 position = Self().Position();
  way_age_ += Time::kStep;
  if (planned_for_) {
    const float drift = Distance(destination, *planned_for_);
    if (way_.size() <= 1 && drift > 0 && drift < kLongestDrift && Grid->IsClear(position, destination)) {
      way_ = {destination};
      planned_for_ = destination;
      return;
    }
    if (way_age_ < (way_.empty() ? kIdleRepathInterval : RepathInterval)) return;
    const bool astray = way_.empty() ? way_age_ > kRetryInterval && Distance(position, destination) > kCornerDistance
                                     : !Grid->IsClear(position, way_[0]);
    if (drift == 0 && !astray && grid_version_ == Grid->Version()) return;
  }
  way_ = Grid->FindPath(position, destination);
  way_age_ = 0;
  planned_for_ = destination;
  grid_version_ = Grid->Version();
}

Vec2 PathAgent::WantedVelocity() {
  const Vec2 position = Self().Position();
  // A slow turner starts early, or it would circle the corner for ever.
  const float cornerDistance = std::max(kCornerDistance, Dot(velocity_, velocity_) / (2 * Acceleration));
  while (!way_.empty() && Distance(position, way_[0]) < (way_.size() > 1 ? cornerDistance : kArrivalDistance)) {
    way_.erase(way_.begin());
  }
  if (way_.empty()) return Vec2(0);
  const float distance = Distance(position, way_[0]);
  const float braking = way_.size() > 1 ? MaxSpeed : std::sqrt(Acceleration * distance);
  return Normalized(way_[0] - position) * std::max(0.f, std::min(MaxSpeed, braking));
}

/// Other bodies are not on the grid. Held up by one, the agent steps aside for a moment.
Vec2 PathAgent::AroundBlockers(Vec2 wanted) {
  const Vec2 meant = velocity_ * Time::kStep;
  const bool heldUp = Dot(Self().Position() - last_position_, meant) < 0.3f * Dot(meant, meant);
  held_up_for_ = heldUp ? held_up_for_ + Time::kStep : 0;
  sidestep_left_ -= Time::kStep;
  if (held_up_for_ > kPatience) {
    held_up_for_ = 0;
    // The destination is nearer to a wall than the body can get.
    if (way_.size() == 1 && !Grid->IsOpen(way_[0])) {
      way_.clear();
      way_age_ = 0;
      return Vec2(0);
    }
    // With a wall on the right, the left has to do.
    const bool roomOnRight = Grid->IsOpen(Self().Position() + Rotated(Normalized(wanted), -90) * Grid->Settings().cell);
    sidestep_angle_ = roomOnRight ? kSidestepAngle : -kSidestepAngle;
    sidestep_left_ = kSidestepTime;
  }
  return sidestep_left_ > 0 ? Rotated(wanted, sidestep_angle_) : wanted;
}

}  // namespace tumbrelin
