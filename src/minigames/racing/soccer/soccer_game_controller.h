#pragma once

#include "minigames/kit/scoreboard.h"
#include "minigames/kit/team_controller.h"

namespace tumbrelin {

class GoalkeeperScript;
class SoccerPlayer;

/// A match of Red and Yellow against Blue and Green: ninety seconds, or until a team has scored three. After each goal
/// the players stand while the scorers cheer, go back to their places with a new ball at 2.5 s, and play on at the
/// whistle 0.2 s later; the clock runs on meanwhile. A goal by Red's team in the last five seconds of a solo match
/// earns an achievement.
class SoccerGameController : public TeamController {
 public:
  static constexpr int kAchievement = 17;
  static constexpr int kGoalsToWin = 3;
  static constexpr float kLateGoal = 5;                               // seconds left, at most
  static constexpr float kRestartDelay = 2.5f, kWhistleDelay = 2.7f;  // seconds after a goal

  Vec2 BallTransform{0};               ///< The kick-off spot.
  PerTeam<Ref<Object>> GoalAnimation;  ///< The cheers for each team's goal.
  std::vector<Ref<GoalkeeperScript>> Goalkeeper;
  PerTeam<std::vector<Ref<Object>>> Fans;  ///< Who jump up at their team's goals.

  /// A goal for a team, where the ball crossed the line. False, and nothing happens, once the round is over.
  bool Goal(Team team, Vec2 where);
  void RedGoal(Vec2 where) { Goal(Team::Red, where); }
  void BlueGoal(Vec2 where) { Goal(Team::Blue, where); }

 private:
  void OnSeated() override;
  void OnPlayStarted() override;
  void OnGameOver(const RoundResult& result) override;

  SoccerPlayer& PlayerIn(Seat seat) const;
  void PlaceBall();
  void SetTransform();
  void Referi();
  void Whistle() const;

  PerSeat<Vec2> Gametransform{};     ///< Where each seat starts, after the side switch.
  PerSeat<float> start_headings_{};  // degrees
  Timer restart_, whistle_;
};

}  // namespace tumbrelin
