/*
 * Keeps seats in order of arrival until enough have come in, then fills the rest of the order by
 * progress and hands it to `Finish`. `AddName` appends to `names_` and may call `EndRound`, which
 * appends the seats still on the way. `Racing` leaves out dropped seats, so after a `Drop` the
 * next `AddName` needs fewer arrivals to end the round.
 */
#include "minigames/kit/finishing_order_controller.h"

#include <algorithm>

namespace tumbrelin {

bool FinishingOrderController::HasArrived(Seat seat) const { return std::ranges::count(names_, seat) > 0; }

std::vector<Seat> FinishingOrderController::Racing() const {
  std::vector<Seat> racing = ActivePlayers();
  std::erase_if(racing, [this](Seat seat) { return std::ranges::count(dropped_, seat) > 0; });
  return racing;
}

bool FinishingOrderController::AddName(Seat seat) {
  if (IsGameOver() || HasArrived(seat) || std::ranges::count(dropped_, seat) > 0) return false;
  names_.push_back(seat);
  OnArrival(seat);
  // With four racing, the third arrival gives 3 + 1 >= 4 and ends the round.
  if (EndsAtFirstArrival || CurrentMode() == MatchMode::Quick || names_.size() + 1 >= Racing().size()) EndRound();
  return true;
}

std::optional<PerSeat<float>> FinishingOrderController::Standings() const {
  PerSeat<float> standings{};
  for (Seat seat : Racing()) standings[seat] = ProgressOf(seat);
  // Arrivals stand at 200000, 199999 and so on, above the progress of the others, which must stay
  // under 100000.
  for (std::size_t i = 0; i < names_.size(); ++i) standings[names_[i]] = kArrived * 2 - static_cast<float>(i);
  return standings;
}

std::vector<Seat> FinishingOrderController::Contenders() const {
  std::vector<Seat> contenders = Racing();
  std::erase_if(contenders, [this](Seat seat) { return HasArrived(seat); });
  return contenders;
}

void FinishingOrderController::EndRound() {
  if (IsGameOver()) return;
  const std::vector<Seat> racing = Racing();
  std::vector<Seat> onTheWay = racing;
  std::erase_if(onTheWay, [this](Seat seat) { return HasArrived(seat); });
  // Seats level with each other are placed by chance, not by their seats.
  Random().Shuffle(onTheWay);
  // Stable, so that equal progress keeps the shuffled order.
  std::ranges::stable_sort(onTheWay, std::ranges::greater{}, [this](Seat seat) { return ProgressOf(seat); });
  names_.insert(names_.end(), onTheWay.begin(), onTheWay.end());
  Finish(Result(names_, static_cast<int>(racing.size())));
}

void FinishingOrderController::Drop(Seat seat) {
  if (std::ranges::count(dropped_, seat) == 0) dropped_.push_back(seat);
}

}  // namespace tumbrelin
