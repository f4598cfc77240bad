#pragma once

#include <vector>

#include "engine/objects/scenes.h"

namespace tumbrelin {

/// "DesertGame", a dusty crossroads where the stick of dynamite goes round, and "DesertGame2", a canyon camp where it
/// is thrown.
std::vector<SceneEntry> DesertScenes();

/// The canyon camp of "DesertGame2".
void BuildCanyonCamp(Scene& scene);

/// "SnowGame", a snowy slope down which stones and logs come rolling.
std::vector<SceneEntry> SnowScenes();

}  // namespace tumbrelin
