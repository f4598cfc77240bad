#pragma once

#include <vector>

#include "engine/objects/scenes.h"

namespace tumbrelin {

/// "PlatformGame", a floor of numbered blocks high in the sky, on which hammers fly.
std::vector<SceneEntry> PlatformScenes();

}  // namespace tumbrelin
