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

/// A seat's fixed paint gun: its button fires a ball straight ahead, while it has one. It holds five and loads one
/// back every so often; a bot fires at random moments, target or none.
class PaintGamePlayer : public SeatPlayer {
 public:
  static constexpr int kMagazine = 5;
  static constexpr float kReload = 1.3f;             // seconds a shot
  static constexpr float kBotWait[] = {0.5f, 3.5f};  // seconds between a bot's shots
  static constexpr float kLaunch = 9.5f;             ///< The push of each launch, in units a second.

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
  void OnFrame() override;
  void Shoot();
  void UpdateBullets() { Bullets.ShowFirst(BulletCount); }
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

 private:
  void OnFrame() override;
};

}  // namespace tumbrelin
