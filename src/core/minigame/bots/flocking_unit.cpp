#include "core/minigame/bots/flocking_unit.h"

namespace tumbrelin {

void FlockingUnit::OnStep() {
  SteeringBasics& steering = *steeringBasics;
  // Arriving at a point ahead, unlike seeking it, also brakes the sideways drift that would carry it into walls.
  const Vec2 ahead = steering.IsSMove ? Roaming.Next(steering.OwnBody()) * steering.slowRadius : Vec2(0);
  steering.Steer(steering.Arrive(Self().Position() + ahead));
  steering.LookWhereYoureGoing();
}

}  // namespace tumbrelin
