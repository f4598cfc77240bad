#pragma once

#include "engine/objects/scene.h"

namespace tumbrelin {

/// The older menu: panels that set up and start every kind of match.
void BuildClassicMenuScene(Scene& scene);

}  // namespace tumbrelin
