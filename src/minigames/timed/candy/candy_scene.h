#pragma once

#include <vector>

#include "engine/objects/scenes.h"

namespace tumbrelin {

/// "CandyGame", a frosted meadow in a sweet-shop land, where candies pop up and now and then a bomb.
std::vector<SceneEntry> CandyScenes();

}  // namespace tumbrelin
