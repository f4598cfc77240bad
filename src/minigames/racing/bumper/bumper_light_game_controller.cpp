/*
 * Keeps each seat's score between 0 and `WinningScore` and redraws its row at every change. The
 * point methods never end the round themselves; `OnFrame` does, once it finds a seat at the
 * winning score.
 */
#include "minigames/racing/bumper/bumper_light_game_controller.h"

#include "minigames/kit/effects.h"

namespace tumbrelin {

void BumperLightGameController::OnSeated() {
  for (Seat seat : kSeats) {
    Arena.Counts[seat].ShowFirst(0);
    if (!Seating().IsInPlay(seat)) Arena.CloseGoal(seat);
  }
}

void BumperLightGameController::AddPoint(Seat seat, Vec2 at) {
  // With a winning score of 5, the fifth point counts and a sixth before the next frame is
  // dropped, without text or sound.
  if (IsGameOver() || ColorCount[seat] >= WinningScore) return;
  ++ColorCount[seat];
  ShowScore(seat, +1, at);
  PlaySound("bumper/point", 0.8f);
}

void BumperLightGameController::RemovePoint(Seat seat, Vec2 at) {
  // A seat at 0 stays there, and no -1 is shown.
  if (IsGameOver() || ColorCount[seat] <= 0) return;
  --ColorCount[seat];
  ShowScore(seat, -1, at);
  PlaySound("bumper/own_goal", 0.7f);
}

void BumperLightGameController::ShowScore(Seat seat, int change, Vec2 at) {
  Arena.Counts[seat].ShowFirst(ColorCount[seat]);
  Effects::RisingScore(at, change, seat);
}

void BumperLightGameController::OnFrame() {
  if (!IsStart()) return;
  Arena.Feed.Run(*this);
  if (std::ranges::any_of(kSeats, [this](Seat seat) { return ColorCount[seat] >= WinningScore; })) GameOver();
}

std::optional<PerSeat<float>> BumperLightGameController::Standings() const {
  PerSeat<float> standings{};
  for (Seat seat : kSeats) standings[seat] = static_cast<float>(ColorCount[seat]);
  return standings;
}

}  // namespace tumbrelin
