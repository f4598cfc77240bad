#pragma once

#include "minigames/racing/tank/tank_player.h"
#include "minigames/racing/tank/turrel_script.h"

namespace tumbrelin {

/// Works the button of the tank on its object. It stops when it sees a tank beside it, turns until that is straight
/// ahead, fires and rushes it. Otherwise it fires and drives where the way is clear, and wanders on its timers. As the
/// round goes on it spends more of its time heading for its goal along a way round the walls: the nearest rival, or in
/// the flag game what matters there, so that no tank that keeps out of the way outlasts the bots for ever. Roaming, it
/// drives no nearer to a gun that would fire at it once within the gun's reach: the guns took the bots one by one
/// while a tank that stayed at its start outlasted them. On its way to its goal it braves them.
class TankBot : public Component {
 private:
  void OnStart() override;
  void OnFrame() override;

  void Sensors();
  std::optional<RayHit> Look(Vec2 direction) const;
  void Press(float leastSeconds, float mostSeconds);
  void Release();
  void AiButtonClick();
  void WatchHeadway();
  // In the flag game its goal is home with the flag, else the tank that has its own flag, else the other team's flag;
  // in a battle, the nearest rival.
  void LearnField();
  std::optional<Vec2> Goal();
  std::optional<Vec2> NearestRival(bool* carries = nullptr) const;
  /// Whether driving on takes it nearer to a gun that would fire at it, within the gun's reach or about to be.
  bool HeadsIntoGunFire() const;
  bool SteerToGoal();

  Ref<TankPlayer> tank_;
  LayerMask layerMask = kAllLayers;
  float WaitTime = 0;    // seconds until the next press
  float AImoveTime = 0;  // seconds left of this press
  bool IsButtonUp = true;
  bool IsShoot = true;   ///< The next press may fire.
  bool IsStand = false;  ///< It has seen a tank beside it, and waits for one to come into line.

  Vec2 last_headway_{0};
  float blocked_for_ = 0;   // seconds
  float turning_away_ = 0;  // seconds left

  std::vector<Ref<TankPlayer>> rivals_;
  std::vector<Ref<TurrelScript>> guns_;  ///< Those that would fire at it.
  Ref<Object> home_, prize_;             // its own base; the flag it is after
  std::vector<Vec2> way_;
  float replan_in_ = 0;   // seconds
  float escape_for_ = 0;  // seconds of wandering left
  float fire_in_ = 0;     // seconds
  float in_play_ = 0;     // seconds
  float mood_for_ = 0;    // seconds
  bool has_learnt_field_ = false;
  bool was_carrying_ = false;
  bool is_keen_ = false;  ///< It is on its way to its goal, not roaming.
};

}  // namespace tumbrelin
