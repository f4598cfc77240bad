/*
 * Takes a round through waiting, countdown, play and over. `OnStart` seats the players at once or
 * leaves that to `CloseTutorial`; timed calls then bring the countdown and play, and `Finish`
 * settles result, points and end panel. `phase_` guards closing the tutorial, starting play and
 * finishing, so that a late or repeated call changes nothing.
 */
#include "minigames/kit/round_controller.h"

#include <cmath>

#include "core/minigame/game_end_buttons.h"
#include "core/save/payment.h"
#include "core/session/keys.h"

namespace tumbrelin {
namespace {

constexpr float kVolume = 0.8f;
constexpr float kWinPitch = 0.9f;

}  // namespace

void RoundController::OnStart() {
  if (TutorialPanel && !Prefs::IsSet(TutorialKey)) {
    TutorialPanel->SetActive(true);
  } else {
    PreStart();
  }
}

void RoundController::CloseTutorial() {
  if (phase_ != Phase::Waiting) return;
  PlaySound("ui/button");
  Prefs::Set(TutorialKey, 1);
  TutorialPanel->SetActive(false);
  PreStart();
}

void RoundController::PreStart() {
  phase_ = Phase::Countdown;
  for (Seat seat : active_players_) {
    Player[seat]->Self().SetActive(true);
    if (Buttons[seat]) Buttons[seat]->SetActive(seating_.IsHuman(seat));
    for (const Ref<Object>& element : UIelements[seat]) element->SetActive(true);
  }
  GoalLine->SetActive(true);
  CallAfter(kCountdownDelay, &RoundController::StartAnimation);
  // Both delays run from seating, so `StartDelay` includes the countdown's own: at 1.2 the banner
  // appears after 0.5 seconds and play begins 0.7 later.
  CallAfter(StartDelay, &RoundController::StartGame);
  OnSeated();
}

void RoundController::StartAnimation() {
  TimerAnimation->SetActive(true);
  PlaySound("round/go", kVolume);
  OnCountdown();
}

void RoundController::StartGame() {
  // A round finished during the countdown must stay over, though this call was already scheduled.
  if (IsGameOver()) return;
  phase_ = Phase::Playing;
  for (Seat seat : active_players_) {
    if (!Player[seat]) continue;
    Player[seat]->IsMove = true;
    Player[seat]->OnPlayStarted();
  }
  OnPlayStarted();
}

void RoundController::OfferEnd() {
  if (IsStart() && EndGameCanvas) EndGameCanvas->SetActive(true);
}

void RoundController::EndGameRound() {
  if (!IsStart()) return;
  PlaySound("ui/button");
  EndByOffer();
}

void RoundController::EndByOffer() {
  const std::optional<PerSeat<float>> standings = Standings();
  PerSeat<int> scores{};
  if (standings) {
    // Dropping the fraction makes seats level on decided progress share a score: 2.7 and 2.1 both
    // become 2. Without standings the scores stay 0, which gives a tie.
    for (Seat seat : kSeats) scores[seat] = static_cast<int>(std::floor((*standings)[seat]));
  }
  Finish(ScoreResult(scores, active_players_));
}

void RoundController::Finish(const RoundResult& result) {
  // The phase changes before any hook runs, so a `Finish` called from within one returns here.
  if (std::exchange(phase_, Phase::Over) == Phase::Over) return;
  if (EndGameCanvas) EndGameCanvas->SetActive(false);
  // What the round pays and counts, its end panel's coins too, reaches the save in one write.
  const Payment payment;
  for (Seat seat : active_players_) {
    if (Player[seat]) Player[seat]->IsMove = false;
    if (Buttons[seat] && !KeepsControlsAtGameOver) Buttons[seat]->SetActive(false);
    if (Player[seat]) Player[seat]->OnRoundOver(result.IsWinner(seat));
  }
  ShowResult(result);

  const MatchMode mode = CurrentMode();
  if (result.IsTie() || WritesPoints(mode)) {
    // Seats out of play are written too, so that no count from an earlier round remains.
    for (Seat seat : kSeats) Prefs::Set(Keys::NewCount(seat), result.points[seat]);
  }
  OnGameOver(result);

  LeadOn(mode);
  SA->ShowInter();
}

void RoundController::LeadOn(MatchMode mode) {
  const bool quick = mode == MatchMode::Quick;
  Object& panel = *EndGame[quick ? 0 : 1];
  // Paid now rather than when the panel opens, while the `Payment` in `Finish` still lives.
  panel.Require<GameEndButtons>().PayRound();
  CallAfter(quick ? kQuickPanelDelay : SeriesPanelDelay, [this, quick] { EndGame[quick ? 0 : 1]->SetActive(true); });
}

void RoundController::ShowResult(const RoundResult& result) {
  BGMusic->SetActive(false);
  GoalLine->SetActive(false);
  PauseButton->SetActive(false);
  for (Seat seat : result.winners) {
    if (seating_.IsInPlay(seat)) WinObject[seat]->SetActive(true);
  }
  GameOverTie->SetActive(result.IsTie());
  GameOverPanel->SetActive(true);
  if (result.IsTie() || PlaysWinSound) {
    PlaySound(result.IsTie() ? "round/tie" : "round/win", kVolume, result.IsTie() ? 1 : kWinPitch);
  }
}

}  // namespace tumbrelin
