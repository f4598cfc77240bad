/*
 * Runs two rounds on one skeleton, chosen by IsSnowGame. With dynamite, SpawnWaves lights a stick,
 * BurnFuse counts it down each frame, and DestroyPlayer removes the holder and schedules the next
 * SpawnWaves. In the snow no fuse burns, and spawners are switched on instead, first the common
 * one and then one for each seat that goes out.
 */
#include "minigames/elimination/desert/desert_game_controller.h"

#include "minigames/elimination/desert/desert_player.h"
#include "minigames/elimination/desert/fuse_countdown.h"

namespace tumbrelin {
namespace {

constexpr float kTickVolume = 0.4f;

}  // namespace

void DesertGameController::OnCountdown() {
  if (IsSnowGame) SimpleStoneSpawner->SetActive(true);
}

void DesertGameController::OnPlayStarted() {
  if (!IsSnowGame) CallAfter(kFirstStick, &DesertGameController::SpawnWaves);
}

void DesertGameController::SpawnWaves() {
  const std::vector<Seat> left = Players();
  // Also ends the chain: a stick scheduled by the last explosion finds the round over and is not
  // lit.
  if (!IsStart() || left.empty()) return;
  BombTimer = kFuse;
  BombSoundTimer = 0;
  tick_pitch_ = 1;
  BombActivate = false;
  Player[Random().Pick(left)]->Self().Require<DesertPlayer>().DynamiteOn();
}

void DesertGameController::OnFrame() {
  if (IsStart() && !IsSnowGame) BurnFuse();
  LastStandingController::OnFrame();
}

void DesertGameController::BurnFuse() {
  if (BombActivate) return;
  if (!FuseTicks{kTickEvery, kTickPitchStep, kTickVolume}.BurnFrame(BombTimer, BombSoundTimer, tick_pitch_)) return;
  // Set first, so that the burnt fuse fires once and rests until SpawnWaves clears it.
  BombActivate = true;
  DestroyPlayer();
}

void DesertGameController::DestroyPlayer() {
  for (Seat seat : Players()) {
    if (seat == BombPlayerName) Player[seat]->Self().Require<DesertPlayer>().DestroyPlayer();
  }
  CallAfter(kNextStick, &DesertGameController::SpawnWaves);
}

void DesertGameController::OnEliminated(Seat seat) {
  if (!IsSnowGame) return;
  // A human's spawner follows its seat, a bot's the bot's own row.
  const Ref<Object>& spawner = Seating().IsHuman(seat) ? StoneSpawner[seat] : AIStoneSpawner[Index(seat) - 1];
  if (spawner) spawner->SetActive(true);
}

}  // namespace tumbrelin
