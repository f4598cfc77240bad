#pragma once

#include "engine/objects/object.h"

namespace tumbrelin {

/// The quiet sky that every view stands on.
void AddMenuSky(Object& canvas);

/// Tents and confetti, for a view that leaves much of that sky bare.
void AddFairground(Object& view);

/// The places that the main view may show, all inactive: each a sky over a strip of land.
std::vector<Ref<Object>> AddMenuPlaces(Object& view);

/// Bunting along the top, confetti in the air, and one of several parades on the land.
void AddFestivities(Object& view);

/// The game's name in bouncing letters.
void AddTitle(Object& stage);

}  // namespace tumbrelin
