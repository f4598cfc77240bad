#pragma once

#include "minigames/kit/walker.h"

namespace tumbrelin {

/// A footballer of the first pitch. A human runs by the stick and shoots on letting go of it, if it has run since it
/// last lost the ball; a bot chases the ball, dribbles towards the goal it attacks and shoots once it is near. The ball
/// it holds is its child `MyBall`, at its feet; a shot hands a loose ball from the pool "Ball" out in its place.
class SoccerPlayer : public Walker {
 public:
  SoccerPlayer() { ActsOnRelease = true; }

  static constexpr float kShotStart = 0.62f;  ///< Units ahead of the middle at which a shot leaves, clear of the body.
  static constexpr float kKickTime = 0.22f;   ///< Seconds in which a kicker stands.
  static constexpr float kRefreshPeriod = 8;  ///< Seconds between a bot's spells of wandering.

  int TeamId = 1;                   ///< 1 for Red's team, 2 for Blue's: never 0, which marks a keeper's ball.
  Ref<Object> TargetBaseTransform;  ///< What a bot dribbles to and aims at: a point in the goal that its team attacks.
  // Set by the scene.
  float NeedGoalDistance{};  ///< Units from that point at which a bot shoots, wherever it faces.
  float ChasePaceLeast{}, ChasePaceMost{}, DribblePace{};  // of `MoveSpeed`
  float ShotSpread{};  ///< Degrees either way by which a bot's shot may miss where it aims.
  float force{};       ///< The impulse of a bump off another figure.
  Ref<Object> MyBall;

  bool IsHaveBall = false;
  bool PlayerMoveWithBall = false;  ///< A human has run since it last lost a ball, so letting go shoots.
  float BotWaitTimer = 0;           ///< Seconds a bot has been on the move since its last reset.
  float DumbTimer = 0;              ///< Seconds of that which a bot leaves to wandering before it chases.
  bool IsHeld = false;              ///< Stands for the pause after a goal.

  /// Takes the ball. False, and nothing happens, if it holds one already.
  virtual bool SetBall();
  /// Knocks a loose ball out ahead of it without taking it.
  void PushBall();
  /// Loses the ball, or lets it go.
  virtual void RemoveMyBall();
  /// Lets go of the ball with a shot ahead.
  void Kick();
  /// Stops or frees it for the pause after a goal; a held one cheers if its team scored and sulks if not.
  void Hold(bool held, bool cheers = false);

 protected:
  /// A dizzy or shooting figure, or one held still after a goal, does not walk.
  bool IsBusy() const override { return IsHeld || kicking_.IsPending(); }
  void Think() override;

  void OnCreated() override;
  void OnStep() override;
  void OnFrame() override;
  void Arm() override { PlayerMoveWithBall = true; }
  bool Disarm() override { return IsHaveBall && PlayerMoveWithBall; }
  void OnRelease() override { Kick(); }
  void OnContactEnter(const Contact& contact) override;

 private:
  /// The bots' wandering, for a spell after each loss and while a keeper has the ball.
  void Support() { Roam(); }
  /// Runs into space beside and ahead of a team-mate with the ball.
  void Accompany(const SoccerPlayer& mate);
  void RefreshTimer();
  /// An opponent standing in the way of a shot, or null.
  const Object* Blocker() const;
  void DrawDumbTimer(float most);

  Timer kicking_;
  Vec2 last_place_{0};
  std::string held_clip_;
};

/// A footballer of the second pitch: it takes a loose ball that enters its take zone `MyTrigger`, which is switched
/// off while it holds the ball and for half a second after, so that nobody runs into their own shot.
class SoccerLevel2Player : public SoccerPlayer {
 public:
  static constexpr float kZoneRest = 0.5f;  // seconds

  Ref<Object> MyTrigger;  ///< The take zone, tagged "Line1".

  bool SetBall() override;
  void RemoveMyBall() override;

 private:
  void ActiveTrigger();

  Timer zone_;
};

}  // namespace tumbrelin
