#pragma once

#include <vector>

#include "engine/objects/scenes.h"

namespace tumbrelin {

/// Every scene in which a round is played.
std::vector<SceneEntry> MiniGameScenes();

/// Gives the engine every scene of the game: the start scene is 0 and the menu 1.
void RegisterScenes();

}  // namespace tumbrelin
