#pragma once

#include "engine/objects/object.h"

namespace tumbrelin {

/// A speed between two parts of `speed`, each drawn from `least` to `most`. Drawn in every step, it makes a bot's pace
/// a little uneven.
float DrawSpeed(float speed, float least, float most);

/// Moves an object straight towards a place for this step or frame, stopping on it.
void StepTowards(Object& object, Vec2 place, float speed);
/// The same, with its right axis turned to the place at once.
void WalkTowards(Object& object, Vec2 place, float speed);

}  // namespace tumbrelin
