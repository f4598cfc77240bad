#pragma once

#include "engine/render/particles.h"

namespace tumbrelin {

/// What drifts over a board, by the name that its data file uses: "smoke", "embers", "gulls", "butterflies" or "snow".
const ParticleStyle& BoardWeather(const std::string& name);

}  // namespace tumbrelin
