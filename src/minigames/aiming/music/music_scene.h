#pragma once

#include <vector>

#include "engine/objects/scenes.h"

namespace tumbrelin {

/// "MusicGame": a concert stage with a floor that lights up underfoot, and one microphone to fight over.
std::vector<SceneEntry> MusicScenes();

}  // namespace tumbrelin
