#pragma once

#include "minigames/kit/seat_player.h"
#include "minigames/racing/tank/flag_id_script.h"
#include "minigames/racing/tank/tank_bonus.h"

namespace tumbrelin {

/// A seat's tank. It turns on the spot until its button is held, and then drives; a click fires and reverses the
/// turning. What becomes of it when it is destroyed is up to the round's controller.
class TankPlayer : public SeatPlayer {
 public:
  static constexpr int kMagazine = 5;

  float Speed = 140;  // degrees a second
  float Movespeed{};  // units a second, set by the rig
  bool IsFlagGame = false;
  Ref<TankLook> MyTank;
  Ref<TankBonus> Bonus;
  Ref<Animator> Anim;
  Ref<AudioSource> Source;  ///< The engine.
  Ref<Object> Trails;       ///< Only on some models.
  Ref<Object> MyFlag;       ///< The flag it carries; only in the flag game.

  Event<TankPlayer&> Destroyed;
  /// It has reached its base with the other team's flag.
  Event<TankPlayer&> Captured;

  int TeamID() const { return TeamIdOf(TeamOf(Owner)); }
  int BulletCount() const { return bullet_count_; }
  bool IsRotation() const { return is_rotation_; }
  bool IsDeath() const { return is_death_; }
  bool IsHaveFlag() const { return MyFlag && MyFlag->IsActiveSelf(); }
  /// The name of the shell that hit it last.
  const std::string& OtherName() const { return other_name_; }

  // The button.
  void PressButton() override;
  void ButtonUp() override;
  void ButtonClick();

  // What the button does, for a bot to do too.
  void Drive() { is_rotation_ = false; }
  void Reverse() { curSpeed = -curSpeed; }
  /// Degrees a second while it turns, counter-clockwise.
  float TurnRate() const { return curSpeed; }
  void Fire();

  /// A shell of its own team does no harm.
  void TakeHit(const std::string& shellName, int shellTeamId);
  void DestroyTank();
  /// Brings a destroyed tank back into play.
  void Revive(Vec2 position);

  void OnRoundOver(bool won) override;

 private:
  void OnEnabled() override { StartRoutine(SpawnAnimPlay()); }
  void OnStart() override;
  void OnStep() override;
  void OnFrame() override;
  void OnTriggerEnter(const Contact& contact) override;

  Routine SpawnAnimPlay();
  bool IsDriving() const;
  void Reload();
  void Launch(Vec2 muzzle, bool isLaser);
  void TakeFlag(Object& flag);

  Ref<Body> body_;
  float curSpeed = 0;     // degrees a second, counter-clockwise
  float PressTimer = 0;   // seconds
  float ReloadTimer = 0;  // seconds
  int ShootNum = 0;
  int bullet_count_ = kMagazine;
  bool is_rotation_ = true;
  bool is_death_ = false;
  std::string other_name_;
};

}  // namespace tumbrelin
