#pragma once

#include "core/minigame/props/paths.h"
#include "engine/engine.h"

namespace tumbrelin {

/// A hazard that travels along a path of waypoints for ever, from the last back to the first.
class CourseObstacle : public Component {
 public:
  Ref<TransformPathScript> PathToFollow;
  int CurrentWayPointID = 0;
  float speed{};            // units a second
  float ReachDistance = 1;  // units

 private:
  void OnFrame() override;
};

}  // namespace tumbrelin
