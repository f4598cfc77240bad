#pragma once

#include <vector>

#include "engine/objects/scenes.h"

namespace tumbrelin {

/// "BlockGame", a crumbling floor of toy tiles in a playroom.
std::vector<SceneEntry> BlockScenes();

}  // namespace tumbrelin
