#pragma once

#include "core/minigame/object_poller.h"
#include "engine/engine.h"
#include "engine/time/stopwatch.h"

namespace tumbrelin {

/// A giant food rolling across the field along its up axis, with one of its pictures shown upright. It knocks down
/// whoever it touches and stops pies; it leaves at a trigger tagged "Finish".
class PieGameFoodsScript : public Component, public IPolledObject {
 public:
  std::vector<Ref<Object>> Foods;
  int RandomIndex = 0;
  float speed{};             // units a second
  bool StartObject = false;  ///< On the field from the start, rather than handed out by the pool.

  void OnObjectSpawn() override;

 private:
  void OnCreated() override;
  void OnFrame() override;
  void OnTriggerEnter(const Contact& contact) override;
};

/// Hands out a food at its own place and heading, soon after the scene starts and then every so often.
class PieGAmeFoodsSpwner : public Component {
 public:
  static constexpr float kFirstDelay = 0.1f;  // seconds

  float Min{}, Max{};   // seconds between foods
  float WaitTimer = 0;  // seconds
  Stopwatch SpawnTimer;

  /// The foods it has handed out that are still rolling, for the bots to keep clear of.
  std::vector<Ref<Object>> Rolling() const;

 private:
  void OnCreated() override;
  void OnFrame() override;
  void SpawnFood();

  std::vector<Ref<Object>> spawned_;
};

}  // namespace tumbrelin
