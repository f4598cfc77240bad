/*
 * Keeps a backdrop of ships moving: a spawner releases one after each random wait and sets its
 * lifetime, then the ship flies and fires by itself. Contact with a box is handled apart, by a
 * trigger that swaps the box for a spark and a rocket.
 */
#include "minigames/elimination/ninja/space_ships.h"

#include "minigames/elimination/ninja/ninja_tags.h"

namespace tumbrelin {
namespace {

constexpr float kShotPeriod = 0.4f;  // seconds
constexpr float kBoltLife = 2;

}  // namespace

void SpaceShipSpawner::OnFrame() {
  if (!SpawnTimer.Reached(NeedTime) || SpaceShipPrefab.empty() || SpawnPoints.empty()) return;
  SpawnTimer.Restart();
  NeedTime = RandomLook().Float(LeastWait, MostWait);
  const auto [place, degrees] = RandomLook().Pick(SpawnPoints);
  Scene::Current().Spawn(RandomLook().Pick(SpaceShipPrefab), place, degrees).DestroyAfter(Life);
}

void ChildScript::OnTriggerEnter(const Contact& contact) {
  Object& box = *contact.other;
  if (!box.HasTag(NinjaTags::kBox)) return;
  Scene::Current().Spawn(RocketPrefabPrefab, Self().Position());
  Scene::Current().Spawn(SparkPrefab, box.Position(), box.Rotation());
  box.Destroy();
}

void SpaceShipScript::OnStart() {
  IsShooting = RandomLook().Chance(0.5f);
  Self().SetScale(RandomLook().Float(0.15f, 1.25f));
  Speed = RandomLook().Float(8, 13);
}

void SpaceShipScript::OnFrame() {
  Self().Move(Self().Right() * Speed * Time::Delta());
  if (!IsShooting || (ShootTime += Time::Delta()) < kShotPeriod) return;
  // Starting again from 0 drops any overshoot, so volleys are at least 0.4 s apart and a slow
  // frame never fires twice.
  ShootTime = 0;
  for (Vec2 gun : ShootTransform) {
    Scene::Current().Spawn(BulletPrefab, Self().World().Point(gun), Self().Rotation()).DestroyAfter(kBoltLife);
  }
}

}  // namespace tumbrelin
