#pragma once

#include <vector>

#include "engine/objects/scenes.h"

namespace tumbrelin {

/// "BoxGame": a show stage with a spinning mystery box, whose prize goes to the first to punch a button.
std::vector<SceneEntry> BoxScenes();

}  // namespace tumbrelin
