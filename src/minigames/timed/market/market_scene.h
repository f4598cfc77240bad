#pragma once

#include <vector>

#include "engine/objects/scenes.h"

namespace tumbrelin {

/// "MarketGame": a supermarket hall with conveyor belts between two tills, where two teams fill their carts.
std::vector<SceneEntry> MarketScenes();

}  // namespace tumbrelin
