/*
 * Runs the match from goal to goal. Goal scores, freezes the players and starts two timers:
 * SetTransform puts everyone back with a new ball, then Referi lets play go on. The third goal
 * ends the round instead, and OnGameOver clears up whatever pause is still under way.
 */
#include "minigames/racing/soccer/soccer_game_controller.h"

#include "core/minigame/game_camera.h"
#include "core/minigame/object_poller.h"
#include "core/session/achievement_gate.h"
#include "economy/customization/worn_effect.h"
#include "minigames/kit/effects.h"
#include "minigames/racing/soccer/goalkeeper.h"
#include "minigames/racing/soccer/soccer_player.h"
#include "minigames/racing/soccer/soccer_tags.h"

namespace tumbrelin {

SoccerPlayer& SoccerGameController::PlayerIn(Seat seat) const { return Player[seat]->Self().Require<SoccerPlayer>(); }

void SoccerGameController::OnSeated() {
  for (Seat seat : ActivePlayers()) {
    // Kept for the whole match, as SetTransform returns the players here after each goal.
    Gametransform[seat] = Player[seat]->Self().Position();
    start_headings_[seat] = Player[seat]->Self().Rotation();
  }
}

void SoccerGameController::OnPlayStarted() {
  PlaceBall();
  Whistle();
}

void SoccerGameController::Whistle() const { PlaySound("soccer/whistle", 0.8f); }

void SoccerGameController::PlaceBall() {
  ObjectPoller::Instance().SpawnFromPool(SoccerTags::kFieldBall, BallTransform);
}

bool SoccerGameController::Goal(Team team, Vec2 where) {
  // Scoring comes first because it can refuse: then there is no cheer or pause, and the caller
  // leaves the ball where it is.
  if (!AddScore(team)) return false;
  const int goals = ScoreOf(team);
  PlaySound("soccer/goal", 0.9f);
  PlaySound("soccer/net", 0.7f);
  GoalAnimation[team]->SetActive(true);
  // The board goes by seat, so a team's goals are shown under Red or Blue.
  Board->ShowScore(team == Team::Red ? Seat::Red : Seat::Blue, goals);
  Effects::Confetti(where);
  Effects::Ring(where, 1.6f, ColorOf(team));
  ShakeCamera(0.25f);
  for (const Ref<Object>& fan : Fans[team]) {
    Tween::Punch(*fan, {0.12f, 0.35f}, RandomLook().Float(0.5f, 0.8f));
  }
  if (team == Team::Red && Clock->IsInLast(kLateGoal)) Achievements::UnlockSolo(kAchievement);

  // Keepers drop what they hold and catch nothing until Referi clears this.
  for (const Ref<GoalkeeperScript>& keeper : Goalkeeper) keeper->IsGoalTime = true;
  for (Seat seat : ActivePlayers()) PlayerIn(seat).Hold(true, TeamOf(seat) == team);
  // The effects stay where the players stood, and come with them to their places.
  for (Seat seat : ActivePlayers()) Player[seat]->Self().GetInChildren<PlayerParticlesEffect>()->DeactivateParticle();

  if (goals >= kGoalsToWin) {
    GameOver();
  } else {
    // The timers are kept so that the end can cancel them. `kWhistleDelay` must stay the longer,
    // or play would resume before the players are back.
    restart_ = CallAfter(kRestartDelay, &SoccerGameController::SetTransform);
    whistle_ = CallAfter(kWhistleDelay, &SoccerGameController::Referi);
  }
  return true;
}

void SoccerGameController::SetTransform() {
  for (Seat seat : ActivePlayers()) {
    Object& player = Player[seat]->Self();
    player.Require<Body>().Teleport(Gametransform[seat]);
    player.SetRotation(start_headings_[seat]);
    // Switched on again only after the move, so that the effects do not follow the jump.
    player.GetInChildren<PlayerParticlesEffect>()->ActivateParticles();
  }
  for (const Ref<Object>& cheer : GoalAnimation) cheer->SetActive(false);
  PlaceBall();
}

void SoccerGameController::Referi() {
  Whistle();
  for (Seat seat : ActivePlayers()) PlayerIn(seat).Hold(false);
  for (const Ref<GoalkeeperScript>& keeper : Goalkeeper) keeper->IsGoalTime = false;
}

// Play stays still after the end, even if the end came in the pause after a goal.
void SoccerGameController::OnGameOver(const RoundResult&) {
  // With one second left at a goal, the clock runs out before the restart at 2.5 s, which would
  // otherwise still bring out a new ball.
  restart_.Cancel();
  whistle_.Cancel();
  // A winning goal has put the players on hold with no whistle to come, so the hold is lifted
  // here.
  for (Seat seat : ActivePlayers()) PlayerIn(seat).Hold(false);
  for (const Ref<GoalkeeperScript>& keeper : Goalkeeper) keeper->IsMove = false;
  for (const Ref<Object>& cheer : GoalAnimation) cheer->SetActive(false);
}

}  // namespace tumbrelin
