#pragma once

#include <vector>

#include "engine/objects/scenes.h"

namespace tumbrelin {

/// "CannonGame", four cannons on the bastions of a harbour fort.
std::vector<SceneEntry> CannonScenes();

}  // namespace tumbrelin
