#pragma once

#include "engine/objects/scenes.h"

namespace tumbrelin {

/// "RaceMap1" to "RaceMap8".
std::vector<SceneEntry> RaceScenes();

}  // namespace tumbrelin
