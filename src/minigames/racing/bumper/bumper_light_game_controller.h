#pragma once

#include "minigames/kit/round_controller.h"
#include "minigames/racing/bumper/bumper_arena.h"

namespace tumbrelin {

/// Bumper light: a ball in another seat's goal wins a point for the seat that touched it last, one in its own goal
/// costs it one, and the first to the winning score ends the round. The seats are then placed by their scores.
class BumperLightGameController : public RoundController {
 public:
  int WinningScore = 0;
  BumperArena Arena;

  /// A point for a seat, up to the winning score; nothing once the round is over. `at` is where it was won.
  void AddPoint(Seat seat, Vec2 at);
  /// A point off, down to 0.
  void RemovePoint(Seat seat, Vec2 at);
  /// A ball has gone into a goal, so another may come.
  void BallResume() { Arena.Feed.BallResume(); }
  int ScoreOf(Seat seat) const { return ColorCount[seat]; }
  /// The scores.
  std::optional<PerSeat<float>> Standings() const override;

  /// Ends the round now, by the scores.
  void GameOver() { Finish(ScoreResult(ColorCount, ActivePlayers())); }

 private:
  void OnSeated() override;
  void OnPlayStarted() override { Arena.Feed.Start(); }
  void OnFrame() override;
  void ShowScore(Seat seat, int change, Vec2 at);

  PerSeat<int> ColorCount{};
};

}  // namespace tumbrelin
