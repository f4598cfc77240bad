#pragma once

#include "engine/engine.h"

namespace tumbrelin {

/// A pooled copy that only answers where it is handed out, a puff or a bang, and goes back to its pool at once.
class PoolBurst : public Component {
 public:
  std::function<void(Vec2)> Burst;

 private:
  void OnEnabled() override;
};

/// How a pool makes such copies.
Builder PoolBurstOf(std::function<void(Vec2)> burst);

}  // namespace tumbrelin
