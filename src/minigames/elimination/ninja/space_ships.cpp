#include "minigames/elimination/ninja/space_ships.h"

namespace tumbrelin {
namespace {

constexpr float kShotPeriod = 0.4f;  // seconds
constexpr float kShipLife = 6, kBoltLife = 2;

}  // namespace

void SpaceShipSpawner::OnFrame() {
  if (!SpawnTimer.Reached(NeedTime) || SpaceShipPrefab.empty() || SpawnPoints.empty()) return;
  SpawnTimer.Restart();
  NeedTime = RandomLook().Float(1.5f, 4);
  const auto [place, degrees] = RandomLook().Pick(SpawnPoints);
  Scene::Current().Spawn(RandomLook().Pick(SpaceShipPrefab), place, degrees).DestroyAfter(kShipLife);
}

void SpaceShipScript::OnStart() {
  IsShooting = RandomLook().Chance(0.5f);
  Self().SetScale(RandomLook().Float(0.15f, 1.25f));
  Speed = RandomLook().Float(8, 13);
}

void SpaceShipScript::OnFrame() {
  Self().Move(Self().Right() * Speed * Time::Delta());
  if (!IsShooting || (ShootTime += Time::Delta()) < kShotPeriod) return;
  ShootTime = 0;
  for (Vec2 gun : ShootTransform) {
    Scene::Current().Spawn(BulletPrefab, Self().World().Point(gun), Self().Rotation()).DestroyAfter(kBoltLife);
  }
}

}  // namespace tumbrelin
