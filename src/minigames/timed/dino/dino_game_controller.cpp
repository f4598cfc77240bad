#include "minigames/timed/dino/dino_game_controller.h"

namespace tumbrelin {

std::vector<Seat> DinoGameController::Players() const {
  std::vector<Seat> seats = ActivePlayers();
  std::erase_if(seats, [this](Seat seat) { return !Player[seat]; });
  return seats;
}

void DinoGameController::OnSeated() {
  const Lineup& seating = Seating();
  if (seating.IsSolo()) {
    LivePlayersNum = 1;
  } else if (seating.PlayerNumers == 2 && seating.NeedBot) {
    LivePlayersNum = 2;
  }
  ListNumber = SeatCount();
  NeedEnding = LivePlayersNum > 0;
}

void DinoGameController::OnFrame() {
  TimedScoreController::OnFrame();
  if (!IsStart()) return;
  ListNumber = static_cast<int>(Players().size());
  if (ListNumber > 1) return;
  GameOverTimer += Time::Delta();
  if (GameOverTimer >= kLastRunnerGrace) GameOver();
}

void DinoGameController::RemoveRealPlayer() {
  if (!NeedEnding || --LivePlayersNum > 0) return;
  NeedEnding = false;
  CallAfter(kOfferDelay, [this] { OfferEnd(); });
}

void DinoGameController::EndByOffer() {
  // The runners left are placed by chance as much as by how long they have lasted. The places are then taken from the
  // scores as they now stand.
  if (Seating().IsSolo()) {
    for (Seat seat : kSeats) AddScore(seat, Random().Int(0, kEndRoundBonus));
  }
  for (Seat seat : Players()) Player[seat]->Self().SetActive(false);
  GameOver();
}

}  // namespace tumbrelin
