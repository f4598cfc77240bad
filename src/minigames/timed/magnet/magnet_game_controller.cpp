/*
 * Lays out the first pieces when play starts, then tops the field up in batches until the game is
 * over. BallsCount links it to the goals, which take one off for each piece that goes in, while
 * Refill adds one for each it spawns. Spawner limits refills to the time of play.
 */
#include "minigames/timed/magnet/magnet_game_controller.h"

#include "core/minigame/object_poller.h"
#include "minigames/timed/magnet/magnet_tags.h"

namespace tumbrelin {

void MagnetGameController::OnCreated() {
  TimedScoreController::OnCreated();
  DrawNeedTimer();
}

void MagnetGameController::OnSeated() {
  for (Seat seat : kSeats) {
    const bool inPlay = Seating().IsInPlay(seat);
    CloseDoors[seat]->SetActive(!inPlay);
    PlayerLights[seat]->SetActive(inPlay);
  }
}

void MagnetGameController::FirstSpawn() {
  SpawnPosition = 0;
  for (int i = 0; i < BallsCount; ++i) {
    const int draw = Random().Int(1, 100);
    // Counting up before use skips point 0: 18 pieces take points 1 to 18, so SpawnPos must hold
    // at least 19.
    ++SpawnPosition;
    Spawn(SpawnPos[SpawnPosition], draw);
  }
  Spawner = true;
}

void MagnetGameController::OnFrame() {
  Refill();
  TimedScoreController::OnFrame();
}

// The wait counts only while the field is low, so the first refill comes a wait after it first falls that low.
void MagnetGameController::Refill() {
  if (!Spawner || BallsCount > kRefillAtMost) return;
  SpawnTimer += Time::Delta();
  if (SpawnTimer < NeedTimer) return;
  DrawNeedTimer();
  SpawnTimer = 0;
  SpawnCount = Random().Int(kBatchLeast, kBatchMost);
  for (int i = 0; i < SpawnCount; ++i) {
    const int draw = Random().Int(1, 100);
    const Vec2 point = SpawnPos[Random().Int(0, static_cast<int>(SpawnPos.size()) - 1)];
    const float offset = static_cast<float>(Random().Int(-1, 0));
    Spawn(point + Vec2(offset), draw);
    ++BallsCount;
  }
}

void MagnetGameController::Spawn(Vec2 place, int draw) {
  // The bomb test comes first, since a draw of 88 or more would pass the gold test too: 1 to 74
  // gives a ball, 75 to 87 a gold ball, 88 to 100 a bomb.
  const std::string_view piece = draw >= kBombFrom   ? MagnetTags::kMagnetBomb
                                 : draw >= kGoldFrom ? MagnetTags::kMagnetBall2
                                                     : MagnetTags::kMagnetBall1;
  ObjectPoller::Instance().SpawnFromPool(MagnetTags::kMagnetLight, place);
  ObjectPoller::Instance().SpawnFromPool(piece, place);
}

void MagnetGameController::DrawNeedTimer() {
  NeedTimer = static_cast<float>(Random().Int(kRefillWaitLeast, kRefillWaitMost));
}

}  // namespace tumbrelin
