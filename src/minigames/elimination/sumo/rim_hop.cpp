/*
 * Plays the same ring and bounce whether the ground's trigger is entered or left, and ignores
 * other triggers.
 */
#include "minigames/elimination/sumo/rim_hop.h"

#include "minigames/elimination/sumo/sumo_tags.h"
#include "minigames/kit/effects.h"

namespace tumbrelin {

void RimHop::Hop(const Contact& contact) {
  if (!contact.other->HasTag(SumoTags::kGround)) return;
  Effects::Ring(Self().Position(), 0.9f, kWhite, Order::kGround - 1);
  Tween::Punch(Self().At("Picture"), 0.35f, 0.5f);
}

}  // namespace tumbrelin
