#pragma once

#include "minigames/elimination/ninja/ninja_script.h"

namespace tumbrelin {

/// Hangs the head, arms, legs and sword of a ninja from its torso, facing as `Facing` says, with their hit receivers.
/// Every part is a body of its own, hinged to the one above it, on the seat's layer.
void BuildRagdoll(NinjaScript& ninja);

}  // namespace tumbrelin
