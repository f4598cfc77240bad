#pragma once

#include <vector>

#include "engine/objects/scenes.h"

namespace tumbrelin {

/// "Sumo", a straw ring in a garden pond, and "Sumo2", a steel deck over acid.
std::vector<SceneEntry> SumoScenes();

}  // namespace tumbrelin
