#pragma once

#include <vector>

#include "engine/objects/scenes.h"

namespace tumbrelin {

/// "ChikkenGame": a farmyard cut in two by a busy road, where chicks are carried home to the pens.
std::vector<SceneEntry> ChickenScenes();

}  // namespace tumbrelin
