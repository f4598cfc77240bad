/*
 * Pushes, on each step, the bodies whose colliders overlap the circle.
 */
#include "minigames/elimination/zombie/force_field.h"

namespace tumbrelin {

void ForceField::OnStep() {
  const Vec2 centre = Self().Position();
  for (Collider* collider : Physics::OverlapCircle(centre, Radius, {.layers = Layers})) {
    Body* body = collider->Self().GetInParents<Body>();
    if (!body) continue;
    const Vec2 away = body->Self().Position() - centre;
    // With Radius 2, a body 0.5 away gets 0.75 of Strength; one centred beyond the radius gets 0,
    // never a reversed push.
    const float nearness = 1 - std::min(1.f, Length(away) / Radius);
    body->AddForce(Normalized(away) * Strength * nearness);
  }
}

}  // namespace tumbrelin
