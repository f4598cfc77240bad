#pragma once

#include "engine/engine.h"

namespace tumbrelin {

/// A storm cloud drifting across the sky: bullets vanish into it and score nothing, so it shields what flies behind.
class StormCloud : public Component {
 public:
  Ref<Object> Flash;  ///< Lit for an instant when it swallows a bullet.

  void Swallow(Vec2 at);
};

}  // namespace tumbrelin
