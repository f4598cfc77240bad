#pragma once

#include "engine/engine.h"
#include "engine/time/stopwatch.h"

namespace tumbrelin {

/// Sends ships across the sky behind the station now and then. Only scenery: nothing here touches play.
class SpaceShipSpawner : public Component {
 public:
  std::vector<Builder> SpaceShipPrefab;
  /// Where they appear, and the way each faces.
  std::vector<std::pair<Vec2, float>> SpawnPoints;

 private:
  void OnStart() override {
    SpawnTimer.Restart();
    NeedTime = RandomLook().Float(1.5f, 4);
  }
  void OnFrame() override;

  Stopwatch SpawnTimer;
  float NeedTime = 0;  // seconds
};

/// A ship that flies along its right axis, of a random size and speed, and shoots now and then.
class SpaceShipScript : public Component {
 public:
  std::vector<Vec2> ShootTransform;  ///< Its guns, in its own space.
  Builder BulletPrefab;

 private:
  void OnStart() override;
  void OnFrame() override;

  float Speed = 10;  // units a second
  float ShootTime = 0;
  bool IsShooting = false;
};

/// A laser bolt that streaks along its right axis.
class LaserBulletScript : public Component {
  void OnFrame() override { Self().Move(Self().Right() * 25.f * Time::Delta()); }
};

}  // namespace tumbrelin
