#pragma once

#include "engine/objects/scenes.h"

namespace tumbrelin {

/// "FunGame" and "FunGame2".
std::vector<SceneEntry> FunRaceScenes();

}  // namespace tumbrelin
