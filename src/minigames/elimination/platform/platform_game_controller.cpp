/*
 * Gives each active player the list of seats when play starts, and halts the floor's countdown
 * when the round ends.
 */
#include "minigames/elimination/platform/platform_game_controller.h"

#include "minigames/elimination/platform/platform_group_script.h"
#include "minigames/elimination/platform/platform_player.h"

namespace tumbrelin {

void PlatformGameController::OnPlayStarted() {
  std::vector<Ref<Object>> seats;
  for (Seat seat : ActivePlayers()) seats.emplace_back(Player[seat]->Self());
  for (Seat seat : ActivePlayers()) {
    PlatformPlayer& player = Player[seat]->Self().Require<PlatformPlayer>();
    // The list, which includes the player itself, is complete before the first player gets it.
    player.AtivePlayers = seats;
    player.AddEnemiesToLis();
  }
}

void PlatformGameController::OnGameOver(const RoundResult&) {
  if (PlatformScript) PlatformScript->StopWaves();
}

}  // namespace tumbrelin
