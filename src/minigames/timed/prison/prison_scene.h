#pragma once

#include <vector>

#include "engine/objects/scenes.h"

namespace tumbrelin {

/// "PrisonGame": a prison yard with four cells, keys among lava and police robots on their beat.
std::vector<SceneEntry> PrisonScenes();

}  // namespace tumbrelin
