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
  if (EndsAtFirstArrival || CurrentMode() == MatchMode::Quick || names_.size() + 1 >= Racing().size()) EndRound();
  return true;
}

void FinishingOrderController::EndRound() {
  if (IsGameOver()) return;
  const std::vector<Seat> racing = Racing();
  for (Seat seat : racing) {
    if (!HasArrived(seat)) names_.push_back(seat);
  }
  Finish(Result(names_, static_cast<int>(racing.size())));
}

void FinishingOrderController::Drop(Seat seat) {
  if (std::ranges::count(dropped_, seat) == 0) dropped_.push_back(seat);
}

}  // namespace tumbrelin
