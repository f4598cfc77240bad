#pragma once

#include <vector>

#include "engine/objects/scenes.h"

namespace tumbrelin {

/// "DinoGame": a jungle trail along which the seats run from a dinosaur, dodging the boxes that slide at them.
std::vector<SceneEntry> DinoScenes();

}  // namespace tumbrelin
