#pragma once

#include "engine/engine.h"

namespace tumbrelin {

/// A sun let out of the grass. It waits a moment, then flies to the mower that found it, which takes it on touching
/// it. Once the round is over it stays where it is.
class SunPrefabScript : public Component {
 public:
  static constexpr float kWait = 0.8f;  // seconds before it flies

  Ref<Object> MyTarget;  ///< The mower.
  float Speed = 0;       // units a second
  bool IsCanMove = false;
  Ref<Collider> MyCollider;

 private:
  void OnStart() override;
  void OnFrame() override;
  void SunCanMove();
};

}  // namespace tumbrelin
