#pragma once

#include <vector>

#include "engine/objects/scenes.h"

namespace tumbrelin {

/// "MazeGame": each time one of the mazes, and a chest of treasure in the middle.
std::vector<SceneEntry> MazeScenes();

}  // namespace tumbrelin
