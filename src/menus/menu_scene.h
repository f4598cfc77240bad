/*
 * Declares the function that fills a scene with the menu.
 */
#pragma once

#include "engine/objects/scene.h"

namespace tumbrelin {

void BuildMenuScene(Scene& scene);

}  // namespace tumbrelin
