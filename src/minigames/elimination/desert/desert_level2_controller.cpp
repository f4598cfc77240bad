/*
 * Drives the throwing round as a loop: ActivateBomb lights a stick in a random hand, BurnFuse
 * counts it down, and DestroyPlayer blows up the holder and schedules the next. Each elimination
 * also refreshes everyone's targets shortly after. Once the round is over it pays out and loads
 * the next scene by itself, except in a quick match.
 */
#include "minigames/elimination/desert/desert_level2_controller.h"

#include "core/minigame/game_end_buttons.h"
#include "core/session/keys.h"
#include "minigames/elimination/desert/desert_player_level2.h"
#include "minigames/elimination/desert/fuse_countdown.h"

namespace tumbrelin {
namespace {

constexpr float kTickVolume = 0.4f;

}  // namespace

DesertLevel2Controller::DesertLevel2Controller() {
  OffersEndRound = false;
  KeepsControlsAtGameOver = true;
  PlaysWinSound = false;
}

void DesertLevel2Controller::ActivateBomb() {
  const std::vector<Seat> left = Players();
  if (left.empty()) return;
  BombTimer = kFuse;
  BombSoundTimer = 0;
  tick_pitch_ = kStartPitch;
  BombActivate = false;
  Player[Random().Pick(left)]->Self().Require<DesertPlayerLevel2>().ControllerDinamite();
}

void DesertLevel2Controller::OnFrame() {
  if (IsStart()) BurnFuse();
  LastStandingController::OnFrame();
}

void DesertLevel2Controller::BurnFuse() {
  if (BombActivate) return;
  // A stick that burns out in the air goes off in the hands that catch it.
  if (FuseTicks{kTickEvery, kTickPitchStep, kTickVolume}.BurnFrame(BombTimer, BombSoundTimer, tick_pitch_)) {
    DestroyPlayer();
  }
}

void DesertLevel2Controller::DestroyPlayer() {
  // Returning before BombActivate is set keeps the burnt fuse pending: BurnFuse runs again next
  // frame, and the blast comes once IsCanDestroy is true.
  if (!IsCanDestroy) return;
  BombActivate = true;
  for (Seat seat : Players()) {
    if (seat == BombPlayerName) Player[seat]->Self().Require<DesertPlayerLevel2>().DestroyPlayer();
  }
  CallAfter(kNextStick, &DesertLevel2Controller::ActivateBomb);
}

void DesertLevel2Controller::OnEliminated(Seat) { CallAfter(kResetDelay, &DesertLevel2Controller::ResetPlayerList); }

void DesertLevel2Controller::ResetPlayerList() {
  const std::vector<Seat> left = Players();
  // Everyone gets the same full list, which includes their own seat.
  for (Seat seat : left) Player[seat]->Self().Require<DesertPlayerLevel2>().RemoveMyTransform(left);
}

void DesertLevel2Controller::OnGameOver(const RoundResult& result) {
  // A tie returns before the flag is touched; after a win the exchange lets the coins spawn only
  // once.
  if (result.IsTie() || std::exchange(GetCoins, true)) return;
  Scene::Current().Spawn(CoinsPrefab, Self().Position());
}

void DesertLevel2Controller::LeadOn(MatchMode mode) {
  if (mode == MatchMode::Quick) return LastStandingController::LeadOn(mode);
  // No panel comes up, but the round is paid and counted all the same, as its coins show, and saved with the rest.
  EndGame[1]->Require<GameEndButtons>().PayRound();
  switch (mode) {
    case MatchMode::Board:
      // The map is read when the delay ends, not when it is set. Any value but 2 leads to the
      // first board.
      CallAfter(kSeriesPanelDelay,
                [] { Scenes::Load(Prefs::Get(Keys::kAdventureMap) == 2 ? "BoardGame2" : "BoardGame"); });
      return;
    default:
      CallAfter(kSeriesPanelDelay, [] { Scenes::Load("TournamentScene"); });
  }
}

}  // namespace tumbrelin
