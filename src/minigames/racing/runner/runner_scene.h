#pragma once

#include <vector>

#include "engine/objects/scenes.h"

namespace tumbrelin {

/// "SampleScene", "RunMap2", "RunMap3" and "RunMap4": four courses of the gravity runner, each a place of its own.
std::vector<SceneEntry> RunnerScenes();

}  // namespace tumbrelin
