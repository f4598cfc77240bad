#pragma once

#include "minigames/kit/round_controller.h"

namespace tumbrelin {

/// A round that the last seat left wins. A player that is out reports it with `AddName`, and stops counting as a
/// survivor when its object is destroyed. When only bots are left, the humans are offered to end the round.
class LastStandingController : public RoundController {
 public:
  /// Whether the humans are offered to end the round once they are out; some games never offer it.
  bool OffersEndRound = true;
  Ref<Object> EndGameCanvas;

  /// Records that a seat is out. False, and nothing happens, if it already is or the round is over.
  bool AddName(Seat seat);
  /// Places the seats that are left at random, and ends the round.
  void EndGameRound();

  /// The seats that are out, first out first.
  const std::vector<Seat>& Names() const { return names_; }
  bool IsOut(Seat seat) const;
  /// The seats whose objects are still there.
  std::vector<Seat> Players() const;

 protected:
  virtual void OnEliminated(Seat) {}
  void OnFrame() override;

 private:
  bool AreWatchedHumansOut() const;
  void IGameOver(std::optional<Seat> survivor);

  std::vector<Seat> names_;
};

}  // namespace tumbrelin
