#pragma once

#include <vector>

#include "engine/objects/scenes.h"

namespace tumbrelin {

/// "RythmGame": four guitarists on a concert stage, each playing the notes that fall down a lane of its own.
std::vector<SceneEntry> RhythmScenes();

}  // namespace tumbrelin
