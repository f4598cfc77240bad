#pragma once

#include <vector>

#include "engine/objects/scenes.h"

namespace tumbrelin {

/// "PaintGame": a fairground paint gallery, with targets riding three tracks past four fixed guns.
std::vector<SceneEntry> PaintScenes();

}  // namespace tumbrelin
