#pragma once

#include <vector>

#include "engine/objects/scenes.h"

namespace tumbrelin {

/// "Ninja", a dojo's yard at dusk, and "Ninja2", the deck of a space station, where only heads and bodies can be hurt.
std::vector<SceneEntry> NinjaScenes();

}  // namespace tumbrelin
