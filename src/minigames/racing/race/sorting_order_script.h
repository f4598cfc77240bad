#pragma once

#include "engine/engine.h"

namespace tumbrelin {

/// Lifts a car onto a bridge at an area tagged "Bridge", and sets it down again at one tagged "Road": on the bridge it
/// is drawn above the road below and collides only with what is on the bridge.
class SortingOrderScript : public Component {
 public:
  /// Drawn above the bridge's deck, which lies above the cars on the road.
  static constexpr int kOnBridge = Order::kActors + 10;

  /// Its collider, which is on a child.
  Ref<Object> ChildObject;

  bool IsBridge() const { return is_bridge_; }

 private:
  void OnTriggerEnter(const Contact& contact) override;
  void Lift(bool onBridge);

  bool is_bridge_ = false;
};

}  // namespace tumbrelin
