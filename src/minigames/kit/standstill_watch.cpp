#include "minigames/kit/standstill_watch.h"

#include <algorithm>
#include <cmath>

namespace tumbrelin {

void StandstillWatch::OnFrame() {
  if (!Round || !Round->IsStart()) return;
  const std::optional<PerSeat<float>> standings = Round->Standings();
  if (!standings) return;
  PerSeat<int> steps{};
  for (Seat seat : kSeats) steps[seat] = static_cast<int>(std::floor((*standings)[seat]));

  const float delta = Time::Delta();
  round_still_ += delta;
  for (Seat seat : kSeats) {
    still_[seat] += delta;
    if (steps_ && (*steps_)[seat] == steps[seat]) continue;
    still_[seat] = 0;
    if (steps_) round_still_ = 0;
  }
  steps_ = steps;
  if (round_still_ >= RoundController::kStandstill || IsHeldUp()) Round->OfferEnd();
}

bool StandstillWatch::IsHeldUp() const {
  const std::vector<Seat> waitedOn = Round->Contenders();
  return !waitedOn.empty() && std::ranges::all_of(waitedOn, [this](Seat seat) {
    return Round->Seating().IsHuman(seat) && still_[seat] >= RoundController::kHeldUp;
  });
}

}  // namespace tumbrelin
