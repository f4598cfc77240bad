/*
 * Keeps the balloons in play and times the rainbow bonus. After the first spawn a popped colour
 * balloon returns as the same object, so their number holds. `OnFrame` runs two clocks, the wait
 * for the next rainbow balloon and the bonus itself. A knight's pop drives the rest, and must set
 * `RespawnObject` before `SpawnBalloons` and `PlayerNum` before `SetBonus`.
 */
#include "minigames/timed/knights/ballons_controller.h"

#include "core/minigame/object_poller.h"
#include "minigames/timed/knights/ballon_script.h"
#include "minigames/timed/knights/knights_tags.h"

namespace tumbrelin {
namespace {

constexpr std::string_view kColourPools[] = {KnightsTags::kBalloonRed, KnightsTags::kBalloonBlue,
                                             KnightsTags::kBalloonGreen, KnightsTags::kBalloonYellow};

}  // namespace

void BallonsController::SpawnerActivation() {
  IsMove = true;
  FirstSpawn();
}

void BallonsController::FirstSpawn() {
  SpawnSound();
  for (std::string_view pool : kColourPools) {
    for (int i = 0; i < kBalloonsOfAColour; ++i) {
      ObjectPoller::Instance().SpawnFromPool(pool, RandomSpawnPoint(), Self().Rotation());
    }
  }
}

void BallonsController::SpawnBalloons() {
  SpawnSound();
  RespawnObject->SetPosition(RandomSpawnPoint());
  RespawnObject->SetActive(true);
  // The balloon comes back without the pool, so its spawn hook is called by hand to restore its
  // name and layer.
  RespawnObject->Require<BallonScript>().OnObjectSpawn();
}

void BallonsController::SpawnBonus() {
  SpawnSound();
  ObjectPoller::Instance().SpawnFromPool(KnightsTags::kBalloonBonus, RandomSpawnPoint(), Self().Rotation());
}

void BallonsController::SetBonus() {
  // A rainbow balloon can be popped while the last bonus still blinks; the old routine would then
  // end the new bonus early.
  reset_.Cancel();
  IsSpawnBonus = false;
  PlaySound("knights/fanfare", 0.9f);
  BonusTimer = kBonusTime;
  IsBonus = true;
  for (const Ref<BallonScript>& balloon : Ballons) {
    balloon->BonusNum = PlayerNum;
    balloon->SetBonus();
  }
}

void BallonsController::OnFrame() {
  if (IsMove && !IsSpawnBonus) {
    BonusWait += Time::Delta();
    if (BonusWait >= NeetTime) {
      IsSpawnBonus = true;
      NeetTime = static_cast<float>(Random().Int(kBonusWaitLeast, kBonusWaitMost));
      BonusWait = 0;
      SpawnBonus();
    }
  }
  if (IsBonus) {
    BonusTimer -= Time::Delta();
    if (BonusTimer <= 0) {
      IsBonus = false;
      reset_ = StartRoutine(ColorReset());
    }
  }
}

// The colours blink as the bonus runs out, so that nobody is caught out by its end.
Routine BallonsController::ColorReset() {
  PlaySound("knights/tick", 0.8f);
  // Own colours show at 0, 0.3 and 0.6 seconds, the bonus colour at 0.15, 0.45 and 0.75, and the
  // seats change back at 0.9.
  for (int blink = 0; blink < kBlinks; ++blink) {
    if (blink > 0) co_await Wait(kBlinkStep);
    for (const Ref<BallonScript>& balloon : Ballons) balloon->ResetColor();
    co_await Wait(kBlinkStep);
    for (const Ref<BallonScript>& balloon : Ballons) balloon->ResetBonusColor();
  }
  co_await Wait(kBlinkStep);
  for (const Ref<BallonScript>& balloon : Ballons) balloon->GetMyColor();
}

Vec2 BallonsController::RandomSpawnPoint() const {
  // `SpawnPos` must not be empty.
  const Vec2 point = SpawnPos[Random().Int(0, static_cast<int>(SpawnPos.size()) - 1)];
  const float stray = Random().Float(-kSpawnStray, kSpawnStray);
  return point + Vec2(stray);
}

void BallonsController::SpawnSound() {
  PlaySound(RandomLook().Pick({"knights/inflate1", "knights/inflate2"}), 0.5f, RandomLook().Float(0.8f, 1.2f));
}

}  // namespace tumbrelin
