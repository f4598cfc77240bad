#pragma once

#include <span>

#include "core/session/seat.h"
#include "engine/time/stopwatch.h"
#include "minigames/kit/arena.h"

namespace tumbrelin {

class NinjaAmmoSpawner;

/// An item on a spawn point: a health pack, or a scroll that throws shurikens. A ninja's part takes it; else it goes
/// after a while. Either way its point is free again.
class NinjaGameItemScript : public Component {
 public:
  static constexpr float kHealthGain = 15;

  bool IsHealth = false;
  bool IsShurikan = false;
  int PointName = 0;    ///< Its spawn point.
  bool IsSlot = false;  ///< It holds the one place of the items that come in waves.
  Ref<NinjaAmmoSpawner> Spawner;

  /// Takes it off its point.
  void RemoveMushroom();

 private:
  void OnStart() override;
  void OnTriggerEnter(const Contact& contact) override;

  float BoxLifeTime = 7;  // seconds
  bool IsFirstConnect = false;
  bool removed_ = false;
};

/// Puts items on free spawn points: a shuriken scroll at first, then one at a time in waves, and a crop of health packs
/// every half minute.
class NinjaAmmoSpawner : public Component {
 public:
  SpawnPoints Points;
  Builder Shuriken, Health;
  /// What a wave brings now and then in place of a scroll.
  std::vector<Builder> NinjaGamePrefab;
  int FirstSpawnPoints = 1;
  int HealthCount = 8;

  /// An item has gone from its point.
  void AddPoint(int point);
  /// The same, for an item of the waves, whose place is free again.
  void AddPointRocket(int point);
  void PreSpawn();

  int RocketCount() const { return RocketCount_; }
  /// The items on their points now, the earliest first.
  std::span<const Ref<Object>> Items();

 private:
  void OnStart() override {
    HealthTimer.Restart();
    CallAfter(kFirstSpawn, &NinjaAmmoSpawner::FirstSpawn);
  }
  void OnFrame() override;

  void FirstSpawn();
  void AddHealth();
  void SpawnWaves();
  Object* Place(const Builder& item, bool isSlot);

  static constexpr float kFirstSpawn = 1.5f;  // seconds

  Stopwatch HealthTimer;
  int RocketCount_ = 0;
  float popped_at_ = -1;  // seconds since the scene started
  std::vector<Ref<Object>> items_;
};

/// A thrown shuriken: it flies straight along its right axis, and breaks on whatever it meets.
class ShurikanScript : public Component {
 public:
  Seat Owner = Seat::Red;  ///< The thrower, whom it never hurts.
  float LifeTime = 10;     // seconds
  float Speed = 10;        // units a second

 private:
  void OnStart() override;
  void OnContactEnter(const Contact& contact) override;
};

/// A shuriken of a seat's, on its layer.
void BuildShuriken(Object& star, Seat owner);

}  // namespace tumbrelin
