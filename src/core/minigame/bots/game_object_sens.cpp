#include "core/minigame/bots/game_object_sens.h"

#include "engine/time/time.h"

namespace tumbrelin {

bool DistanceComparer::operator()(const Collider* a, const Collider* b) const {
  const Vec2 from = CompareTransform.Position();
  return Distance(a->Self().Position(), from) < Distance(b->Self().Position(), from);
}

std::span<Collider* const> SensingCircle::Look() {
  const Body* own = IgnoreOwnBody ? Self().GetInParents<Body>() : nullptr;
  Physics::OverlapCircle(Self().Position(), checkRadius, {.layers = CheckLayers, .ignore = own}, seen_);
  return seen_;
}

Object* GameObjectSens::GetClosestEnemy(std::span<Collider* const> colliders, const Object& from) {
  return colliders.empty() ? nullptr : &std::ranges::min(colliders, DistanceComparer{from})->Self();
}

void GameObjectSens::OnStep() {
  if (interval == 0) return;
  if (interval > 0) {
    // In the first step of each period, not in its first frame: that frame may be the one that never has a step.
    const std::int64_t period = Time::FrameCount() / interval;
    if (std::exchange(looked_in_period_, period) == period) return;
  }
  const std::span<Collider* const> found = Look();
  Colliders.assign(found.begin(), found.end());
  Puck = GetClosestEnemy(found, Self());
}

void Sense::OnFrame() {
  if (const Object* nearest = GameObjectSens::GetClosestEnemy(Look(), Self())) Puck = nearest->Get<Body>();
}

}  // namespace tumbrelin
