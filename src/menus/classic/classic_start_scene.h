#pragma once

#include "engine/objects/scene.h"

namespace tumbrelin {

/// The older start scene: its own policy and advert questions, the intro, and a wait for the save.
void BuildClassicStartScene(Scene& scene);

}  // namespace tumbrelin
