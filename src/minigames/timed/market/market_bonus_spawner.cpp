/*
 * Keeps a chain of single timers going: the start books the first bonus, and each bonus calls
 * `PreSpawn` through its `Spawner` when it goes, which books the next.
 */
#include "minigames/timed/market/market_bonus_spawner.h"

#include "core/minigame/object_poller.h"
#include "minigames/kit/round_controller.h"
#include "minigames/timed/market/market_bonus_script.h"
#include "minigames/timed/market/market_tags.h"

namespace tumbrelin {

void MarketBonusSpawner::OnStart() {
  IsSpawn = true;
  CallAfter(static_cast<float>(Random().Int(kFirstLeast, kFirstMost)), &MarketBonusSpawner::SpawnBonus);
}

void MarketBonusSpawner::SpawnBonus() {
  IsSpawn = false;
  if (RoundController::Current().IsGameOver() || SpawnTransform.empty()) return;
  Object* bonus =
      ObjectPoller::Instance().SpawnFromPool(MarketTags::kBonus, Random().Pick(SpawnTransform), Self().Rotation());
  if (bonus) bonus->Require<MarketBonusScript>().Spawner = *this;
}

void MarketBonusSpawner::PreSpawn() {
  // `exchange` hands back the old flag while setting it, so a second call during the wait books no
  // second timer.
  if (std::exchange(IsSpawn, true)) return;
  CallAfter(static_cast<float>(Random().Int(kNextLeast, kNextMost)), &MarketBonusSpawner::SpawnBonus);
}

}  // namespace tumbrelin
