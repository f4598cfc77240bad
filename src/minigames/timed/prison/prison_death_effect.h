#pragma once

#include "engine/engine.h"

namespace tumbrelin {

/// A scorch left where lava caught a prisoner: it smokes away a while after it is shown.
class PrisonDeathEffect : public Component {
 public:
  float LifeTime{};  // seconds

 private:
  void OnEnabled() override { CallAfter(LifeTime, &PrisonDeathEffect::RemovePlayer); }
  void RemovePlayer();
};

}  // namespace tumbrelin
