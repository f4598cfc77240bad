#pragma once

#include <vector>

#include "engine/objects/scenes.h"

namespace tumbrelin {

/// "PlaneGame": a sky over the sea, where the seats' little planes shoot at big planes of the four colours.
std::vector<SceneEntry> PlaneScenes();

}  // namespace tumbrelin
