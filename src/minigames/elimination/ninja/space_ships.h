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
  float LeastWait = 1.5f, MostWait = 4;  // seconds from one to the next
  float Life = 6;                        // seconds that each is seen

 private:
  void OnStart() override {
    SpawnTimer.Restart();
    NeedTime = RandomLook().Float(LeastWait, MostWait);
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

/// A ship's catch: cargo that drifts into it bursts in a spark, and a rocket leaves from where the ship is.
class ChildScript : public Component {
 public:
  Builder RocketPrefabPrefab, SparkPrefab;

 private:
  void OnTriggerEnter(const Contact& contact) override;
};

/// Drifts along its right axis.
class CargoDrift : public Component {
 public:
  float Speed = 0;  // units a second

 private:
  void OnFrame() override { Self().Move(Self().Right() * Speed * Time::Delta()); }
};

/// A laser bolt that streaks along its right axis.
class LaserBulletScript : public Component {
  void OnFrame() override { Self().Move(Self().Right() * 25.f * Time::Delta()); }
};

}  // namespace tumbrelin
