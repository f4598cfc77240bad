/*
 * Records seats as they go out and ends the round when at most one player object is left.
 * `AddName` only notes the order, while `OnFrame` counts objects through `Players`, so a seat that
 * is out but not yet destroyed can keep the round going. `EndByOffer` reaches `IGameOver` without
 * that wait, after ranking the seats still in.
 */
#include "minigames/kit/last_standing_controller.h"

#include <algorithm>

namespace tumbrelin {
namespace {

constexpr float kOfferDelay = 3;  // seconds

}  // namespace

bool LastStandingController::IsOut(Seat seat) const { return std::ranges::count(names_, seat) > 0; }

std::vector<Seat> LastStandingController::Players() const {
  std::vector<Seat> seats = ActivePlayers();
  std::erase_if(seats, [this](Seat seat) { return !Player[seat]; });
  return seats;
}

bool LastStandingController::AddName(Seat seat) {
  if (IsGameOver() || IsOut(seat)) return false;
  names_.push_back(seat);
  // The seat is in `names_` by now, so the last human out counts in the check.
  if (OffersEndRound && Seating().IsHuman(seat) && AreWatchedHumansOut()) {
    CallAfter(kOfferDelay, [this] { OfferEnd(); });
  }
  OnEliminated(seat);
  return true;
}

bool LastStandingController::AreWatchedHumansOut() const {
  // With fewer than two bots the round is over anyway once the humans are out.
  if (!Seating().IsBot(Seat::Green)) return false;
  return std::ranges::all_of(kSeats, [this](Seat seat) { return !Seating().IsHuman(seat) || IsOut(seat); });
}

void LastStandingController::OnFrame() {
  if (!IsStart()) return;
  const std::vector<Seat> left = Players();
  // Nobody is left when the last objects go in the same frame; then there is no survivor.
  if (left.size() <= 1) IGameOver(left.empty() ? std::nullopt : std::optional(left.front()));
}

std::optional<PerSeat<float>> LastStandingController::Standings() const {
  PerSeat<float> standings{};
  for (std::size_t i = 0; i < names_.size(); ++i) standings[names_[i]] = static_cast<float>(i);
  for (Seat seat : Players()) {
    // With two seats out, they stand at 0 and 1, and a seat still in with 2 lives at `kSeatCount`
    // + 2.
    if (!IsOut(seat)) standings[seat] = static_cast<float>(kSeatCount + LivesOf(seat));
  }
  return standings;
}

std::vector<Seat> LastStandingController::Contenders() const {
  std::vector<Seat> left = Players();
  std::erase_if(left, [this](Seat seat) { return IsOut(seat); });
  return left;
}

void LastStandingController::EndByOffer() {
  std::vector<Seat> left = Contenders();
  Random().Shuffle(left);
  // Fewest lives come first, so the back seat is the survivor; it enters `names_` too.
  std::ranges::stable_sort(left, {}, [this](Seat seat) { return LivesOf(seat); });
  names_.insert(names_.end(), left.begin(), left.end());
  IGameOver(left.empty() ? std::nullopt : std::optional(left.back()));
}

void LastStandingController::IGameOver(std::optional<Seat> survivor) {
  Finish(LastStandingResult(survivor, names_, SeatCount()));
}

}  // namespace tumbrelin
