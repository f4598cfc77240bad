#pragma once

#include <vector>

#include "engine/objects/scenes.h"

namespace tumbrelin {

/// "HammerGame": a lawn in a wood where mushrooms pop up to be hammered flat.
std::vector<SceneEntry> HammerScenes();

}  // namespace tumbrelin
