#pragma once

#include "engine/engine.h"

namespace tumbrelin {

/// A pooled blast. Each time it is handed out it bangs where it is put, puts out whoever its trigger (tagged "Box")
/// meets for a moment, then switches the trigger off and goes back to the pool.
class BombBlast : public Component {
 public:
  // Set by the scene.
  float Radius{};       // units
  float HurtSeconds{};  ///< How long the trigger stays on.
  float ShowSeconds{};  ///< How long the copy is out of the pool.
  Ref<Collider> Trigger;

 private:
  void OnEnabled() override;
};

}  // namespace tumbrelin
