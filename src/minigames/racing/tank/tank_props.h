#pragma once

#include "engine/objects/scene.h"
#include "minigames/racing/tank/tank_map.h"

namespace tumbrelin {

/// All of a map that a tank or a shell can run into, but for flags and bases. With teams, a gun guards the side it is
/// on.
void AddTankProps(Scene& scene, const TankMap& map, bool hasTeams);

/// A bonus box, tagged "Box".
void BuildBonusBox(Object& box);

}  // namespace tumbrelin
