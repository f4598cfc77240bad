#pragma once

#include <vector>

#include "engine/anim/animator.h"
#include "engine/nav/path_agent.h"

namespace tumbrelin {

/// Strolls between random points with the `PathAgent` on its object, and now and then stops to rest or eat.
class CrabScript : public Component {
 public:
  Ref<Animator> Anim;  ///< With "CrabStillAnim", "CrabMovingAnimation" and "CrabEatingAnimation".
  Ref<Object> Path;    ///< It and the objects below it are the points.

 private:
  void OnStart() override;
  void OnFrame() override;
  void Rest();

  std::vector<Ref<Object>> WayPoints;
  Ref<PathAgent> agent_;
  float WaitTime = 0;
};

}  // namespace tumbrelin
