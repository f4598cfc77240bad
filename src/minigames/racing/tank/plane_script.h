#pragma once

#include "engine/engine.h"

namespace tumbrelin {

/// The plane, which drops a box a moment after it enters each zone tagged "SpawnPos", unless one still lies there, and
/// is gone at "Finish".
class PlaneScript : public Component {
 public:
  float ForcePower = 0;  ///< The impulse of its launch.
  Builder Box;

 private:
  void OnStart() override;
  void OnTriggerEnter(const Contact& contact) override;
  void OnFrame() override;

  bool IsPosition = false;  ///< Over a zone, with the box not yet dropped.
  Ref<Object> zone_;
  float WaitTime = 0, RandomCount = 0;  // seconds
};

void BuildPlane(Object& plane);

/// Lays zones so that boxes come down about `drops`, which lie on one axis. Returns the starts at its two ends.
std::array<Ref<Object>, 2> AddFlightPath(Scene& scene, const std::vector<Vec2>& drops);

}  // namespace tumbrelin
