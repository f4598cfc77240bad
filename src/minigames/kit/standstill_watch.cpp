/*
 * Times how long each seat and the whole round go without a new standing, and offers the end when
 * either wait grows too long.
 */
#include "minigames/kit/standstill_watch.h"

#include <algorithm>
#include <cmath>

namespace tumbrelin {

void StandstillWatch::OnFrame() {
  if (!Round || !Round->IsStart()) return;
  const std::optional<PerSeat<float>> standings = Round->Standings();
  if (!standings) return;
  const float delta = Time::Delta();
  round_still_ += delta;
  for (Seat seat : kSeats) {
    still_[seat] += delta;
    const int step = static_cast<int>(std::floor((*standings)[seat]));
    // Going from 2.7 to 3.1 is news, but falling back to 2.9 and returning to 3.2 is not.
    if (std::ranges::count(seen_[seat], step) > 0) continue;
    seen_[seat].push_back(step);
    still_[seat] = 0;
    if (started_) round_still_ = 0;
  }
  started_ = true;
  if (round_still_ >= RoundController::kStandstill || IsHeldUp()) Round->OfferEnd();
}

bool StandstillWatch::IsHeldUp() const {
  const std::vector<Seat> waitedOn = Round->Contenders();
  // The check for empty matters, as all_of is true of an empty list.
  return !waitedOn.empty() && std::ranges::all_of(waitedOn, [this](Seat seat) {
    return Round->Seating().IsHuman(seat) && still_[seat] >= RoundController::kHeldUp;
  });
}

}  // namespace tumbrelin
