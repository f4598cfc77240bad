#pragma once

#include <vector>

#include "engine/objects/scenes.h"

namespace tumbrelin {

/// "BoatGame": a river in a summer park; "BoatGame2": a town canal at dusk. Four lanes, rowed to a finish banner.
std::vector<SceneEntry> BoatScenes();

}  // namespace tumbrelin
