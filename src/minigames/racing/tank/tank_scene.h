#pragma once

#include <vector>

#include "engine/objects/scenes.h"

namespace tumbrelin {

/// "TankMap1" to "TankMap14", "TankDeathmatch1" to "TankDeathmatch6" and "TankFlag1" to "TankFlag6".
std::vector<SceneEntry> TankScenes();

}  // namespace tumbrelin
