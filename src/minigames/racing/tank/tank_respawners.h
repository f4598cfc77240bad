#pragma once

#include "minigames/racing/tank/tank_player.h"

namespace tumbrelin {

/// Takes a destroyed tank out, and after a while brings it back where its own object stands.
class TankRespawner : public Component {
 public:
  Ref<TankPlayer> MyTank;

 protected:
  /// `back` is called when the tank is.
  void RemoveTank(float seconds, std::function<void()> back);
};

/// Brings a tank back quickly, under a shield.
class DeathMatchHitController : public TankRespawner {
  void OnStart() override;
};

/// Keeps a tank out for long, and shows `SpawnAnim` meanwhile.
class FlagGameHitController : public TankRespawner {
 public:
  static constexpr int kWait = 7;  // seconds
  Ref<Object> SpawnAnim;

 private:
  void OnStart() override;
};

}  // namespace tumbrelin
