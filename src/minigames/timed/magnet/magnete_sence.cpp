/*
 * Passes a magnet area's events to its owner: an arriving ball or bomb sets a flag there, and a
 * departure clears both.
 */
#include "minigames/timed/magnet/magnete_sence.h"

#include "minigames/timed/magnet/magnet_player.h"

namespace tumbrelin {

void MagneteSence::SetBall() { Owner->IsHaveBall = true; }

void MagneteSence::SetBomb() {
  Owner->RandomeHomeTransform();
  Owner->IsHaveBomb = true;
}

void MagneteSence::RemoveBall() {
  Owner->ResetCollider();
  Owner->Puck = nullptr;
  Owner->IsHaveBall = Owner->IsHaveBomb = false;
}

}  // namespace tumbrelin
