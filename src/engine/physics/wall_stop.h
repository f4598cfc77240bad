#pragma once

namespace tumbrelin {

struct BodyState;
class PhysicsWorld;

/// Sets a body that code has just moved back against the walls it ran into, sliding along them. Left to the solver, it
/// would be drawn shaking inside a thick wall and would get through a thin one. True if the body had to be moved.
bool StopAtWalls(BodyState& body, const PhysicsWorld& world);

}  // namespace tumbrelin
