#pragma once

#include "minigames/kit/timed_score_controller.h"

namespace tumbrelin {

class FishSpawner;

/// A minute on the pond: each fish that swims into a seat's boat is a point, and the most fish win. The sticks stay
/// on screen at the end, as hooks that are out are still reeled in.
class FishingGameController : public TimedScoreController {
 public:
  Ref<FishSpawner> Spawner;

  FishingGameController() { KeepsControlsAtGameOver = true; }

  /// A fish has reached a seat's boat, leaving the water at `at`. Once the round is over a catch still shows on the
  /// seat's plate, but the places and points stand as they were.
  void CatchFish(Seat seat, Vec2 at);
  /// The fish has landed on the seat's deck at `at`.
  void CheerCatch(Seat seat, Vec2 at);
  /// What the seat's plate shows, late catches included.
  int ShownScore(Seat seat) const { return ScoreOf(seat) + late_catches_[seat]; }

 private:
  void OnGameOver(const RoundResult& result) override;

  PerSeat<int> late_catches_{};
};

}  // namespace tumbrelin
