#pragma once

#include <vector>

#include "engine/objects/scenes.h"

namespace tumbrelin {

/// "FishingGame": a lily pond with a boat at each of its four jetties, fish to reel in and jellyfish to keep clear of.
std::vector<SceneEntry> FishingScenes();

}  // namespace tumbrelin
