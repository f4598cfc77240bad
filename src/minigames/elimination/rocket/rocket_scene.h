#pragma once

#include <vector>

#include "engine/objects/scenes.h"

namespace tumbrelin {

/// "RocketGame", a rocket fight in a desert temple's courtyard with mummies, and "RocketGame2", the same fight on a
/// frozen lake whose thin ice breaks where rockets come down.
std::vector<SceneEntry> RocketScenes();

}  // namespace tumbrelin
