/*
 * Finds the nearest object in a circle for two kinds of sensor. GameObjectSens looks at intervals
 * and empties Puck when it finds nothing, whereas Sense looks in each frame and then keeps its
 * last find.
 */
#include "core/minigame/bots/game_object_sens.h"

#include "engine/time/time.h"

namespace tumbrelin {

bool DistanceComparer::operator()(const Collider* a, const Collider* b) const {
  const Vec2 from = CompareTransform.Position();
  return Distance(a->Self().Position(), from) < Distance(b->Self().Position(), from);
}

Object* SensingCircle::Look(std::vector<Ref<Collider>>* found) const {
  const Body* own = IgnoreOwnBody ? Self().GetInParents<Body>() : nullptr;
  const Vec2 centre = Self().Position();
  const Collider* nearest = Physics::NearestInCircle(centre, checkRadius, centre,
                                                     {.layers = CheckLayers, .ignore = own}, found ? &seen_ : nullptr);
  if (found) found->assign(seen_.begin(), seen_.end());
  return nearest ? &nearest->Self() : nullptr;
}

std::vector<Ref<Collider>> GameObjectSens::Colliders() const {
  std::vector<Ref<Collider>> found;
  Look(&found);
  return found;
}

Object* GameObjectSens::GetClosestEnemy(std::span<Collider* const> colliders, const Object& from) {
  // The minimum of an empty range is undefined, hence the check.
  return colliders.empty() ? nullptr : &std::ranges::min(colliders, DistanceComparer{from})->Self();
}

void GameObjectSens::OnStep() {
  if (interval == 0) return;
  // A negative interval skips this and looks in every step.
  if (interval > 0) {
    // In the first step of each period, not in its first frame: that frame may be the one that never has a step.
    const std::int64_t period = Time::FrameCount() / interval;
    // The exchange stores the new period and returns the old. With an interval of 3, frames 6, 7
    // and 8 share period 2, and only the first step among them looks.
    if (std::exchange(looked_in_period_, period) == period) return;
  }
  Puck = Look();
}

void Sense::OnFrame() {
  if (const Object* nearest = Look()) Puck = nearest->Get<Body>();
}

}  // namespace tumbrelin
