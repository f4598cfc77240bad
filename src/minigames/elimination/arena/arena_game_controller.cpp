/*
 * Ties the wanted board to the round's stages, handing it the seated cars before the countdown
 * sets it rolling.
 */
#include "minigames/elimination/arena/arena_game_controller.h"

#include "minigames/elimination/arena/wanter_frames_script.h"

namespace tumbrelin {

void ArenaGameController::OnSeated() {
  // Emptied first, so that no car from an earlier seating stays listed.
  WantedScript->ActivePlayers.clear();
  for (Seat seat : ActivePlayers()) WantedScript->ActivePlayers.emplace_back(Player[seat]->Self());
  WantedScript->CheckPlayers();
}

void ArenaGameController::OnCountdown() { WantedScript->PlayRandom(); }

void ArenaGameController::OnGameOver(const RoundResult&) {
  WantedScript->IsMove = false;
  WantedScript->TurnOff();
}

}  // namespace tumbrelin
