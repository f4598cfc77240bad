#include "minigames/aiming/sea_battle/ship_dodge.h"

namespace tumbrelin {

void ShipDodge::OnStep() {
  SteeringBasics& steering = *steering_;
  if (!steering.IsSMove) return steering.Steer(Vec2(0));
  const Vec2 way = Roaming.Next(steering.OwnBody()) + Escape() + OutOfLine();
  steering.Steer(steering.Arrive(Self().Position() + Normalized(way) * steering.slowRadius));
  steering.LookWhereYoureGoing();
}

Vec2 ShipDodge::Escape() const {
  const Vec2 here = Self().Position();
  Vec2 escape{0};
  for (Collider* threat : Physics::OverlapCircle(here, SightRadius, {.layers = Threats})) {
    const Object& what = threat->Self();
    const Vec2 off = here - what.Position();
    const float nearness = 1 - Length(off) / SightRadius;
    Vec2 away = off;
    if (const Body* body = what.Get<Body>(); body && Length(body->Velocity()) > 1) {
      // Out of the line of a shot coming its way, to the side that it is already on; one going away is no threat.
      const Vec2 line = Normalized(body->Velocity());
      if (Dot(off, line) <= 0) continue;
      away = off - line * Dot(off, line);
      if (Length(away) < 0.01f) away = Vec2(-line.y, line.x);
    }
    escape += Normalized(away) * nearness * Fear;
  }
  return escape;
}

Vec2 ShipDodge::OutOfLine() const {
  const Vec2 here = Self().Position();
  Vec2 escape{0};
  for (const Ref<CannonScript>& gun : Guns) {
    const Vec2 from = gun->Self().Position(), line = gun->Self().Right();
    const Vec2 off = here - from;
    if (Length(off) < GunClearance) escape += Normalized(off) * Fear * (1 - Length(off) / GunClearance);
    if (!gun->IsActive) continue;
    const float along = Dot(off, line);
    const Vec2 aside = off - line * along;
    if (along <= 0 || Length(aside) > LineWidth) continue;
    // Straight off the line; one that stands on it goes round the way the gun is turned.
    const Vec2 away = Length(aside) > 0.01f ? Normalized(aside) : Vec2(-line.y, line.x);
    escape += away * Fear * (1 - Length(aside) / LineWidth);
  }
  return escape;
}

}  // namespace tumbrelin
