#pragma once

#include "minigames/kit/round_controller.h"

namespace tumbrelin {

/// A round that the last seat left wins. A player that is out reports it with `AddName`, and stops counting as a
/// survivor when its object is destroyed. When only bots are left, the humans are offered to end the round; so are
/// they when nobody has gone out or lost a life for a while. Taken, the offer places the seats that are left by their
/// lives, those level at random.
class LastStandingController : public RoundController {
 public:
  /// Whether the humans are offered to end the round once they are out; some games never offer it.
  bool OffersEndRound = true;

  /// Records that a seat is out. False, and nothing happens, if it already is or the round is over.
  bool AddName(Seat seat);

  /// The seats that are out, first out first.
  const std::vector<Seat>& Names() const { return names_; }
  bool IsOut(Seat seat) const;
  /// The seats whose objects are still there.
  std::vector<Seat> Players() const;

  /// The seats that are out by the order in which they went, under those still in by their lives.
  std::optional<PerSeat<float>> Standings() const override;
  /// The seats still in.
  std::vector<Seat> Contenders() const override;
  /// What a seat still in has left to lose: by default its player's `LivesLeft`.
  virtual int LivesOf(Seat seat) const { return Player[seat] ? Player[seat]->LivesLeft() : 0; }

 protected:
  virtual void OnEliminated(Seat) {}
  void OnFrame() override;
  void EndByOffer() override;

 private:
  bool AreWatchedHumansOut() const;
  void IGameOver(std::optional<Seat> survivor);

  std::vector<Seat> names_;
};

}  // namespace tumbrelin
