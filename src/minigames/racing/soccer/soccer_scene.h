#pragma once

#include <vector>

#include "engine/objects/scenes.h"

namespace tumbrelin {

/// "Soccer": a stadium pitch with a keeper in each goal. "Soccer2": a pitch on a beach, with none.
std::vector<SceneEntry> SoccerScenes();

}  // namespace tumbrelin
