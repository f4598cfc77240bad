#pragma once

#include <vector>

#include "engine/objects/scenes.h"

namespace tumbrelin {

/// "SeaBattle": four slingshot cannons on the shores of a bay, firing at the ships that sail through it; and
/// "SeaBattle2": the seats' own ships under the shore guns of a cove, until one is left afloat.
std::vector<SceneEntry> SeaBattleScenes();

}  // namespace tumbrelin
