#pragma once

#include <vector>

#include "engine/objects/scenes.h"

namespace tumbrelin {

/// "WestGame", a gunfight round the middle of a dusty town square.
std::vector<SceneEntry> WestScenes();

}  // namespace tumbrelin
