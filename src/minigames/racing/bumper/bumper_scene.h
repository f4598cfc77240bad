#pragma once

#include <vector>

#include "engine/objects/scenes.h"

namespace tumbrelin {

/// "Bumpercar", the bumper cars at a funfair by day, and "Bumpercar2", bumper light in a neon hall by night.
std::vector<SceneEntry> BumperScenes();

}  // namespace tumbrelin
