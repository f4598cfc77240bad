/*
 * Once seated, the vault shows its borders by which of Green and Yellow are not in play; the
 * street returns early.
 */
#include "minigames/timed/bank/bankgame_controller.h"

namespace tumbrelin {

void BankgameController::OnSeated() {
  if (!IsLevel2) return;
  const bool greenEmpty = !Seating().IsInPlay(Seat::Green), yellowEmpty = !Seating().IsInPlay(Seat::Yellow);
  if (Borders[0]) Borders[0]->SetActive(greenEmpty && yellowEmpty);
  if (Borders[1]) Borders[1]->SetActive(yellowEmpty);
}

}  // namespace tumbrelin
