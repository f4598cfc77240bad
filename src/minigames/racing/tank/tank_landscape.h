#pragma once

#include "engine/objects/scene.h"
#include "minigames/racing/tank/tank_map.h"

namespace tumbrelin {

/// All of a map that is only picture: ground, paving, pools, the fence, the scenery round it and the weather.
void AddTankLandscape(Scene& scene, const TankMap& map);

}  // namespace tumbrelin
