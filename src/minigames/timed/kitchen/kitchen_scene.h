#pragma once

#include <vector>

#include "engine/objects/scenes.h"

namespace tumbrelin {

/// "KitchenGame": a restaurant kitchen with a cook at each seat's table and the ingredient boxes in the middle.
std::vector<SceneEntry> KitchenScenes();

}  // namespace tumbrelin
