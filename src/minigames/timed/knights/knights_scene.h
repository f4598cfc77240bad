#pragma once

#include <vector>

#include "engine/objects/scenes.h"

namespace tumbrelin {

/// "KnightsGame": the lists of a summer tournament, where the knights joust at balloons.
std::vector<SceneEntry> KnightsScenes();

}  // namespace tumbrelin
