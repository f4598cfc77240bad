#pragma once

#include <vector>

#include "engine/objects/scenes.h"

namespace tumbrelin {

/// "SnowBallGame", a snowball fight on a sheet of ice in the middle of a winter lake.
std::vector<SceneEntry> SnowBallScenes();

}  // namespace tumbrelin
