/*
 * Runs up to two endless routines that spawn objects at the spawner's own x and a random height.
 * Both store their draws in the same two fields, so those hold whichever routine drew last.
 */
#include "minigames/elimination/desert/stone_spawner.h"

namespace tumbrelin {
namespace {

constexpr float kLeastHeading = 166, kMostHeading = 192;  // degrees: roughly down the slope, towards -x
constexpr float kLogsLater = 2.5f, kLogsSeldomer = 3;

}  // namespace

void StoneSpawner::OnStart() {
  StartRoutine(StoneSequence());
  if (IsDefaultSpawner) StartRoutine(LogSequence());
}

Routine StoneSpawner::StoneSequence() {
  co_await Wait(startWait);
  for (;;) {
    RandomRotValue = Random().Float(kLeastHeading, kMostHeading);
    const Vec2 place{Self().Position().x, Random().Float(MinSpawnPos, MaxSpawnPos)};
    Scene::Current().Spawn(Stone, place, RandomRotValue);
    spawnWait = Random().Float(MinValue, MaxValue);
    co_await Wait(spawnWait);
  }
}

Routine StoneSpawner::LogSequence() {
  // With the default startWait of 1, logs begin after 2.5 seconds, and the default range of 1 to 2
  // becomes 3 to 6 seconds between them.
  co_await Wait(startWait * kLogsLater);
  for (;;) {
    RandomRotValue = Random().Float(kLeastHeading, kMostHeading);
    const Vec2 place{Self().Position().x, Random().Float(WoodPoints[0]->Position().y, WoodPoints[1]->Position().y)};
    Scene::Current().Spawn(WoodLog, place, Self().Rotation());
    spawnWait = Random().Float(MinValue * kLogsSeldomer, MaxValue * kLogsSeldomer);
    co_await Wait(spawnWait);
  }
}

}  // namespace tumbrelin
