#pragma once

#include "engine/objects/scenes.h"

namespace tumbrelin {

/// "BoardGame" and "BoardGame2".
std::vector<SceneEntry> BoardScenes();

}  // namespace tumbrelin
