#pragma once

#include "minigames/kit/seat_player.h"
#include "minigames/kit/seat_row.h"
#include "minigames/kit/timed_score_controller.h"

namespace tumbrelin {

/// A minute at the paint gallery: the highest score wins.
class PaintGameController : public TimedScoreController {
 public:
  PaintGameController() { KeepsControlsAtGameOver = true; }
};

class TrackRider;

/// A seat's fixed paint gun: its button fires a ball straight ahead, while it has one. It holds five and loads one
/// back every so often. A bot judges where the riders will be when a ball would reach their track, and fires when a
/// target, not a box, would be the first thing that the ball meets. Its judgement is off by a little, a new little
/// after every shot, by up to its eye for the round; and it takes a moment after each shot before it judges again.
class PaintGamePlayer : public SeatPlayer {
 public:
  static constexpr int kMagazine = 5;
  static constexpr float kReload = 1.3f;  // seconds a shot
  static constexpr float kLaunch = 9.5f;  ///< The push of each launch, in units a second.

  // Set by the scene, for a bot.
  float BotPause[2] = {};  ///< Seconds after a shot before it looks again, least and most.
  float Misjudge[2] = {};  ///< Least and most of its eye: the most units by which it misplaces a rider, either way.
  float BallRange = 0;     ///< Units, past which a ball meets nothing.

  std::string Tag;         ///< The pool of its balls.
  Vec2 ShootTransform{0};  ///< The muzzle, in its own frame.
  Ref<Animator> Anim;
  SeatRow Bullets;

  int BulletCount = kMagazine;
  float ReloadTimer = 0;
  float NeedTiemr = 0;

  void PressButton() override { PlayerButtonDown(); }
  void PlayerButtonDown();
  void PlayerButtonDownAI();

 private:
  void OnCreated() override;
  void OnStart() override;
  void OnFrame() override;
  void Shoot();
  /// Whether a ball fired now would first meet a target.
  bool WorthAShot() const;
  void UpdateBullets() { Bullets.ShowFirst(BulletCount); }

  std::vector<Ref<TrackRider>> riders_;  ///< A bot's, which it watches.
  float eye_ = 0;                        ///< Of this round, in units.
  float misjudged_ = 0;                  // units
};

/// A pooled paint ball. Each launch starts it from rest and pushes it along its up axis; it bursts on the first target
/// or box it meets, and a target's seat scores.
class PaintGameBulletScript : public Component {
 public:
  float ForcePower = 0;  ///< Of its next launch.
  Seat playerID = Seat::Red;
  float Range = 0;  ///< Units it flies before it is gone.
  std::function<void(Object& on, Vec2 at, bool miss)> Splash;

  void Launch();

 private:
  void OnFrame() override;
  void OnTriggerEnter(const Contact& contact) override;

  Vec2 from_{0};
};

/// A target or a box riding along a track, round again when it has gone past the edge, or back the other way.
class TrackRider : public Component {
 public:
  float Speed = 0;  // units a second; below zero to the left
  float Reach = 0;  ///< Units from the middle at which it comes round, or turns.
  bool Turns = false;
  float HalfWidth = 0;  ///< Of what takes the balls, in units.
  bool Scores = false;  ///< A target, rather than a box.

 private:
  void OnFrame() override;
};

}  // namespace tumbrelin
