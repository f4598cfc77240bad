/*
 * Shows a puff with a melting sound each time its object is enabled.
 */
#include "minigames/timed/candy/candy_poof.h"

#include "minigames/kit/effects.h"

namespace tumbrelin {

void CandyPoof::OnEnabled() {
  Effects::Poof(Self().Position(), Color::Hex(0xffd6ec), 0.7f);
  PlaySound("candy/melt", 0.4f);
}

}  // namespace tumbrelin
