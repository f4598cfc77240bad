#pragma once

#include "engine/engine.h"

namespace tumbrelin {

/// A rocket that flies straight on along its +x axis and stuns the first figure it meets, which goes dizzy unless it
/// already is or play is over; either way the rocket bursts.
class FlyingRocket : public Component {
 public:
  float LifeTime{};  // seconds
  float Speed{};     // units a second

 protected:
  void OnStart() override;
  /// Stuns a figure if it can be, and bursts.
  void Hit(Object& figure);
  void Burst();
};

/// A rocket of a rocket box, which it leaves as soon as it is made. It flies through everything but figures.
class RocketScript : public FlyingRocket {
 private:
  void OnCreated() override { Self().SetParent(nullptr); }
  void OnTriggerEnter(const Contact& contact) override;
};

/// A launcher's rocket, which also bursts on a crate.
class RocketLevel2 : public FlyingRocket {
 private:
  void OnTriggerEnter(const Contact& contact) override;
};

}  // namespace tumbrelin
