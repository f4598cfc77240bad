#pragma once

#include <vector>

#include "engine/objects/scenes.h"

namespace tumbrelin {

/// "VillageGame": the green of a village, where the seats race ride-on mowers through the long grass for the suns in
/// it.
std::vector<SceneEntry> VillageScenes();

}  // namespace tumbrelin
