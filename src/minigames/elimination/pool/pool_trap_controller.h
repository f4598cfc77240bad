#pragma once

#include <vector>

#include "minigames/elimination/pool/pool_trap_groupscript.h"

namespace tumbrelin {

/// Raises one group of traps after another, at random, for as long as the scene lasts.
class PoolTrapController : public Component {
 public:
  // Seconds.
  static constexpr float kFirstWait = 2, kUpFor = 5;
  static constexpr float kRestLeast = 0.1f, kRestMost = 0.5f;

  std::vector<Ref<PoolTrapGroupscript>> GroupScript;  ///< Set by the scene.

 private:
  void OnStart() override { StartRoutine(Cycle()); }
  Routine Cycle();
  Routine Raise(Ref<PoolTrapGroupscript> group);
};

}  // namespace tumbrelin
