#pragma once

#include <vector>

#include "minigames/kit/round_controller.h"

namespace tumbrelin {

/// A round placed in the order of arrival: a race, a maze. Each arrival reports with `AddName`. A quick game ends at
/// the first, and a series once all but one of the seats still in the round have arrived; then those that have not are
/// placed after them, by how far they have got. A boat race ends at the first arrival in every mode, and places the
/// rest itself. Arrivals, and the progress of those on the way, are the round's standings.
class FinishingOrderController : public RoundController {
 public:
  /// The first arrival ends the round, in a series too.
  bool EndsAtFirstArrival = false;

  /// Records an arrival, and ends the round if that decides it. False, and nothing happens, if the seat has arrived
  /// already, is out of the round, or the round is over.
  bool AddName(Seat seat);
  /// Ends the round now, placing the seats still in it that have not arrived after those that have, the furthest first.
  void EndRound();

  /// The arrivals, first first; once the round is over, every seat that was still in it.
  const std::vector<Seat>& Names() const { return names_; }
  /// The seats still in the round, in seat order.
  std::vector<Seat> Racing() const;

  /// Those that have arrived in their order, over those on the way by `ProgressOf`.
  std::optional<PerSeat<float>> Standings() const override;
  /// Those still in the round that have not arrived.
  std::vector<Seat> Contenders() const override;

 protected:
  /// How far a seat on the way has got, as a standing: whole steps such as laps and checkpoints, and a fraction that
  /// ranks seats on the same step. It must stay under `kArrived`.
  static constexpr float kArrived = 100000;
  virtual float ProgressOf(Seat) const { return 0; }
  void EndByOffer() override { EndRound(); }
  /// Takes a seat out of the round for good: it is neither placed nor paid.
  void Drop(Seat seat);
  /// An arrival has been recorded, and the round is not yet ended by it.
  virtual void OnArrival(Seat) {}
  /// The places, once the round is over: by default the order of arrival, among `seatCount` seats.
  virtual RoundResult Result(const std::vector<Seat>& firstInFirst, int seatCount) const {
    return FinishingResult(firstInFirst, seatCount);
  }

 private:
  bool HasArrived(Seat seat) const;

  std::vector<Seat> names_;
  std::vector<Seat> dropped_;
};

}  // namespace tumbrelin
