/*
 * Ends a scorch with a puff of smoke just above it and switches its object off.
 */
#include "minigames/timed/prison/prison_death_effect.h"

#include "minigames/kit/effects.h"

namespace tumbrelin {

void PrisonDeathEffect::RemovePlayer() {
  Effects::Poof(Self().Position() + Vec2(0, 0.2f), Color::Hex(0x8a8494), 0.8f);
  Self().SetActive(false);
}

}  // namespace tumbrelin
