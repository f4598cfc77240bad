#pragma once

#include <vector>

#include "engine/objects/scenes.h"

namespace tumbrelin {

/// "BasketBall", a court in a street car park with three zones round the hoop, and "BasketBall2", a court under the
/// street lamps at night, where only one zone scores at a time.
std::vector<SceneEntry> BasketScenes();

}  // namespace tumbrelin
