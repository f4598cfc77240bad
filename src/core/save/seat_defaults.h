#pragma once

namespace tumbrelin {

/// Gives every seat its own colour, the first car and the first tank.
void SetDefaultLooks();
/// Names the seats "Player 1" to "Player 4", in the device's language.
void SetDefaultNames();

}  // namespace tumbrelin
