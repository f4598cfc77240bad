#pragma once

#include "minigames/elimination/zombie/force_field.h"
#include "minigames/kit/walker.h"

namespace tumbrelin {

/// A seat in the graveyard, with a blower on its back that pushes zombies away. A human walks by the stick and blows
/// while it walks; a bot blows all the time and runs from the zombies that it sees, clear of the fence.
class ZombiePlayer : public Walker {
 public:
  static constexpr int interval = 5;  ///< Frames between two steps of the blower's sound rising.
  static constexpr float kQuietest = 0.01f, kLouder = 0.002f, kHigher = 0.015f, kIdlePitch = 0.5f;

  Ref<ForceField> Effector;
  Ref<AudioSource> VacuumSource;
  Ref<Particles> ParticleSystem1;

  // A bot's flight, set by the scene.
  float FleeSight{};    ///< Units: zombies further off do not worry it.
  float FleePace{};     ///< Of `MoveSpeed`.
  float FenceMargin{};  ///< Units from the fence at which it turns back in.
  Bounds Field{};

  void ActivatePlayers();
  void DeactivatePlayers();
  /// A zombie has it: the object goes, and the zombie takes its place.
  void Infected();

 private:
  void OnCreated() override;
  void OnPlayStarted() override { ActivatePlayers(); }
  void OnFrame() override;
  void OnRoundOver(bool won) override;
  void Think() override;

  void Blow(bool on);
  void RaiseSound();

  bool blowing_ = false;
};

}  // namespace tumbrelin
