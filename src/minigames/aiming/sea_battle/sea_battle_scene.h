#pragma once

#include <vector>

#include "engine/objects/scenes.h"

namespace tumbrelin {

/// "SeaBattle": four slingshot cannons on the shores of a bay, firing at the ships that sail through it.
std::vector<SceneEntry> SeaBattleScenes();

}  // namespace tumbrelin
