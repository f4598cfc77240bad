#pragma once

#include <vector>

#include "engine/objects/scenes.h"

namespace tumbrelin {

/// "PoolGame", floats with little motors in a swimming pool where spikes rise from the drains.
std::vector<SceneEntry> PoolScenes();

}  // namespace tumbrelin
