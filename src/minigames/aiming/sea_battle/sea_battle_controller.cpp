/*
 * Turns sinkings into score during the round, then adds Red's score to a saved sum that counts
 * towards an achievement.
 */
#include "minigames/aiming/sea_battle/sea_battle_controller.h"

#include "core/session/achievement_gate.h"
#include "core/session/keys.h"

namespace tumbrelin {

std::optional<int> SeaBattleController::ShipSunk(Seat shooter, Seat ship) {
  const int points = shooter == ship ? -1 : 1;
  if (!AddScore(shooter, points)) return std::nullopt;
  return points;
}

void SeaBattleController::OnGameOver(const RoundResult&) {
  if (!Achievements::IsOpenToSolo(kAchievement)) return;
  // A round below zero sets the sum back.
  const int sum = Prefs::Get(Keys::kSeaAchieveCount) + ScoreOf(Seat::Red);
  // With 145 saved, a round of 5 unlocks it; a round of -3 saves 142.
  if (sum >= kAchievementPoints) {
    Achievements::Unlock(kAchievement);
  } else {
    Prefs::Set(Keys::kSeaAchieveCount, sum);
  }
}

}  // namespace tumbrelin
