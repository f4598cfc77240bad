#pragma once

#include "core/minigame/object_poller.h"
#include "engine/engine.h"

namespace tumbrelin {

class MarketBonusSpawner;

/// A bonus on the floor: it pops up, bobs for ten seconds and goes up in smoke, unless a cart takes it first.
class MarketBonusScript : public Component, public IPolledObject {
 public:
  static constexpr float kLife = 10;         // seconds
  static constexpr float kIdleAfter = 0.5f;  // seconds

  Ref<Animator> Anim;
  float LifeTime = kLife;
  bool IsOff = false;
  Ref<MarketBonusSpawner> Spawner;

  void OnObjectSpawn() override;
  void PlayIdle();
  /// A cart has taken it.
  void Collect();

 private:
  void OnFrame() override;
  void Vanish();
};

}  // namespace tumbrelin
