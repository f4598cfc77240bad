#pragma once

#include <vector>

#include "engine/objects/scenes.h"

namespace tumbrelin {

/// "ZombieGame", a churchyard at night where the dead climb out of the lawn.
std::vector<SceneEntry> ZombieScenes();

}  // namespace tumbrelin
