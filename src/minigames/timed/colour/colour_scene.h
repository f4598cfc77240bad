#pragma once

#include <vector>

#include "engine/objects/scenes.h"

namespace tumbrelin {

/// "ColorDash": floor blocks in a park to paint and bank with colour boxes, with rocket boxes among them.
/// "ColorDash2": the same blocks in a night courtyard, where every painted block scores and skull launchers fire.
std::vector<SceneEntry> ColourScenes();

}  // namespace tumbrelin
