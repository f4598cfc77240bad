#pragma once

#include <vector>

#include "engine/objects/scenes.h"

namespace tumbrelin {

/// "Ghost": a haunted garden under a storm. "Ghost2": a mansion hall whose torches light as the ghost comes.
/// "Ghost3": a crypt where waves of stone walls rise out of the floor.
std::vector<SceneEntry> GhostScenes();

}  // namespace tumbrelin
