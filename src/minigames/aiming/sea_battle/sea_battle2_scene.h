#pragma once

#include "engine/objects/scene.h"

namespace tumbrelin {

/// "SeaBattle2": the seats' ships in a rocky cove under four shore guns, until one is left afloat.
void BuildLastShipScene(Scene& scene);

}  // namespace tumbrelin
