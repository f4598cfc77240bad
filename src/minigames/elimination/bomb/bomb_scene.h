#pragma once

#include <vector>

#include "engine/objects/scenes.h"

namespace tumbrelin {

/// "BomberGame", a castle courtyard where bombs are dropped in waves.
std::vector<SceneEntry> BombScenes();

}  // namespace tumbrelin
