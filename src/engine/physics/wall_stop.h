#pragma once

namespace tumbrelin {

struct BodyState;
class PhysicsWorld;

/// Sets a body that code has just moved back against the walls it ran into, sliding along them. Left to the solver, it
/// would be drawn shaking inside a thick wall and would get through a thin one. True if the body had to be moved.
bool StopAtWalls(BodyState& body, const PhysicsWorld& world);

/// Sets a body that the solver has just moved far back to where it first touched a wall on the way, when the step took
/// it well past that: into the wall, or through a thin one. It then meets the wall in the next step.
void StopFastAtWalls(BodyState& body);

}  // namespace tumbrelin
