#pragma once

#include <vector>

#include "engine/objects/scenes.h"

namespace tumbrelin {

/// "PieGame": a picnic lawn split by two lanes of rolling giant food, where two teams throw pies at each other.
std::vector<SceneEntry> PieScenes();

}  // namespace tumbrelin
