#pragma once

#include <vector>

#include "minigames/elimination/pool/pool_trap_script.h"

namespace tumbrelin {

/// Traps that rise and sink together.
class PoolTrapGroupscript : public Component {
 public:
  std::vector<Ref<PoolTrapScript>> PoolScript;  ///< Set by the scene.

  void Activate();
  void Deactivate();
};

}  // namespace tumbrelin
