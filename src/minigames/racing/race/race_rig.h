#pragma once

#include "minigames/racing/race/race_car.h"
#include "minigames/racing/race/race_circuit.h"

namespace tumbrelin {

/// Makes a seat's car, in its own model, colour, hat and effect.
RaceCar& BuildRaceCar(Object& car, Seat seat, const Circuit& circuit);

}  // namespace tumbrelin
