#pragma once

#include <vector>

#include "engine/objects/scenes.h"

namespace tumbrelin {

/// "WitchGame", broom flights over a village at night.
std::vector<SceneEntry> WitchScenes();

}  // namespace tumbrelin
