#pragma once

#include <array>

#include "core/figure/figure.h"
#include "minigames/kit/seat_player.h"
#include "minigames/kit/seat_row.h"

namespace tumbrelin {

/// A gunslinger. It runs round the middle of the square with its pistols on the centre; its button turns it back and,
/// when a bullet is ready, fires both pistols. Five shots empty the clip, which is full again two seconds after the
/// last. One bullet puts it out.
class WestPlayer : public SeatPlayer {
 public:
  static constexpr int kClip = 5;
  static constexpr float kReloadTime = 2;  // seconds from the last shot of a clip

  float Speed = 0;                   // degrees a second round the centre
  float RingRadius = 0;              // units, of the circle it runs on
  float NeedTime = 0.35f;            // seconds, the shortest time between shots
  Vec2 frontSensorPos{0.2f, 0};      ///< Where a bot's probe starts, ahead of and beside its middle.
  std::string ColliderTeag;          ///< One more tag that a bot fires at when it sees it straight ahead.
  float MinValue = 0, MaxValue = 0;  // seconds, the bounds of a bot's wait between looks
  /// A bot's chance of seeing a given bullet coming in time, and how far ahead it then judges where it will be.
  float DodgeOdds = 0;
  float DodgeLookAhead = 0;  // seconds
  /// The bounds of how long a bot runs one way before it changes its mind, which keeps two bots from running round in
  /// step for ever, never in each other's sights.
  float MinTurnWait = 0, MaxTurnWait = 0;  // seconds

  std::array<Vec2, 2> ShootTransform;  ///< The muzzles, in its own frame.
  Builder BooletPrefab;
  Builder DeathStickmanPrefab;  ///< What it leaves lying where it fell.
  SeatRow Bullets;
  Ref<Figure> Look;
  Ref<Object> Guns;
  Ref<Object> Running;  ///< Turned along the way it runs, so that the figure faces that way.

  void PressButton() override;
  /// Turns back. It also does so when it bumps into anything.
  void ChangeSpeed();
  void ShootAction();
  /// Puts the seat out, once, while play runs.
  void DestroyPlayer();

  bool IsLive() const { return is_live_; }
  int BulletCount() const { return BulletCount_; }
  /// Its signed speed round the centre, in degrees a second: positive is counter-clockwise.
  float Target() const { return target; }

 private:
  void OnCreated() override;
  void OnStart() override;
  void OnPlayStarted() override;
  void OnFrame() override;
  void OnStep() override;
  void OnContactEnter(const Contact& contact) override;
  void OnRoundOver(bool won) override;

  void Probe();
  void Dodge();
  /// Whether a bullet would pass through it while it keeps running at `speed` degrees a second.
  bool WouldBeHit(Vec2 bullet, Vec2 velocity, float speed) const;
  void Fire();

  Ref<Body> body_;
  Footsteps footsteps_;
  float target = 0;
  int RandomSpeed = 0;
  int BulletCount_ = kClip;
  float BulletTimer = 0;
  bool IsReloadSound = false;
  float Shoottimer = 0;
  bool is_live_ = true;
  bool won_ = false;

  float spawnWait = 0;
  float WaitTimer = 0;
  float turn_wait_ = 0;
  std::vector<Ref<Object>> judged_;  ///< The bullets that a bot has made up its mind about.
};

}  // namespace tumbrelin
