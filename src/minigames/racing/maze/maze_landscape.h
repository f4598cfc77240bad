#pragma once

#include "engine/engine.h"
#include "minigames/racing/maze/maze_map.h"

namespace tumbrelin {

/// The maze's ground, its walls with their colliders, the scenery round it and the weather.
void AddMazeLandscape(Scene& scene, const MazeMap& map);

}  // namespace tumbrelin
