#pragma once

#include <vector>

#include "engine/objects/scenes.h"

namespace tumbrelin {

/// "ArenaGame", a police chase of the seats' cars round a stunt arena.
std::vector<SceneEntry> ArenaScenes();

}  // namespace tumbrelin
