#pragma once

#include <vector>

#include "engine/objects/scenes.h"

namespace tumbrelin {

/// "MagnetGame": a robot workshop where magnets drag balls into the seats' goals.
std::vector<SceneEntry> MagnetScenes();

}  // namespace tumbrelin
