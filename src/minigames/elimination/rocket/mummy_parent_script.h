#pragma once

#include <array>
#include <vector>

#include "engine/engine.h"

namespace tumbrelin {

/// A mummy in its tomb. Struck by a rocket or caught by a blast it wakes, and after a moment whirls along its path,
/// hurting every figure that it touches and breaking boxes, until it has reached the end; there it rests a while and
/// falls asleep again. Each wake-up in a solo round counts towards an achievement.
class MummyParentScript : public Component {
 public:
  static constexpr int kAchievement = 15;
  static constexpr int kWakeUpsNeeded = 25;
  static constexpr float kWaking = 2.5f;     // seconds from a wake-up to the whirl
  static constexpr float kResting = 2;       // seconds from the end of the path to sleep
  static constexpr float kNodeReach = 1.8f;  // units

  enum State { kAsleep, kWaking_, kWhirling, kResting_ };

  // Set by the scene.
  std::array<Ref<Object>, 4> MummyState;  ///< Asleep, waking, whirling, resting.
  float speed = 5;                        // units a second
  Ref<Object> Path;                       ///< Its children are the nodes.

  bool IsSpin = false;
  int curnode = 0;

  void MummyActivation();
  /// The state shown, or -1.
  int ShownState() const;

 private:
  void OnStart() override;
  void OnStep() override;

  void SpinMummy();
  void RestartState();
  void Show(int state);

  std::vector<Ref<Object>> nodes;
};

}  // namespace tumbrelin
