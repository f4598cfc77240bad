/*
 * Runs a pooled bonus from spawn to smoke: the countdown and `Collect` both end in `Vanish`, which
 * sets `IsOff`, hides the object and asks the spawner for the next one.
 */
#include "minigames/timed/market/market_bonus_script.h"

#include "minigames/kit/effects.h"
#include "minigames/kit/round_controller.h"
#include "minigames/timed/market/market_bonus_spawner.h"
#include "minigames/timed/market/market_tags.h"

namespace tumbrelin {

void MarketBonusScript::OnObjectSpawn() {
  // A pooled copy still carries its last run's values, and a set `IsOff` would stop the countdown
  // and the idle clip.
  LifeTime = kLife;
  IsOff = false;
  Anim->Restart("MarketBonusStartAnim");
  CallAfter(kIdleAfter, &MarketBonusScript::PlayIdle);
  PlaySound("market/bonus_pop", 0.6f);
}

void MarketBonusScript::PlayIdle() {
  if (!IsOff) Anim->Play("MarketBonusIdleAnim");
}

void MarketBonusScript::OnFrame() {
  if (IsOff || RoundController::Current().IsGameOver()) return;
  LifeTime -= Time::Delta();
  if (LifeTime <= 0) Vanish();
}

void MarketBonusScript::Vanish() {
  IsOff = true;
  ObjectPoller::Instance().SpawnFromPool(MarketTags::kSmoke, Self().Position());
  Self().SetActive(false);
  if (Spawner) Spawner->PreSpawn();
}

void MarketBonusScript::Collect() {
  Effects::Ring(Self().Position(), 1, Color::Hex(0xffd23f));
  Vanish();
}

}  // namespace tumbrelin
