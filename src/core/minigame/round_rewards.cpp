/*
 * Pays out as an object is enabled: a fixed score to the seat whose display name equals the
 * object's name, or random coins, which go to the stored total and onto the text.
 */
#include "core/minigame/round_rewards.h"

#include "core/session/match.h"
#include "engine/base/random.h"

namespace tumbrelin {

std::string WinDisplayName(Seat seat) {
  return seat == Seat::Red ? "PlayerWin" : "PlayerWin" + std::to_string(Index(seat) + 1);
}

void SetPlayerScore::OnEnabled() {
  constexpr int kScoreForAWin = 50;
  for (Seat seat : kSeats) {
    if (Self().Name() == WinDisplayName(seat)) AddSeatScore(seat, kScoreForAWin);
  }
}

void SetCoinsInGame::OnEnabled() {
  CoinsValue = Random().Int(MinValue, MaxValue - 1);
  Prefs::Add(Keys::kCoins, CoinsValue);
  CoinsText->Set("+" + std::to_string(CoinsValue));
}

}  // namespace tumbrelin
