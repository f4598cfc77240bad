/*
 * Moves an obstacle round its waypoints, one step a frame.
 */
#include "minigames/racing/fun_race/course_obstacle.h"

namespace tumbrelin {

void CourseObstacle::OnFrame() {
  if (!PathToFollow || PathToFollow->path_objs.empty()) return;
  const std::vector<Ref<Object>>& waypoints = PathToFollow->path_objs;
  const Vec2 before = Self().Position();
  const Vec2 waypoint = waypoints.at(CurrentWayPointID)->Position();
  Self().SetPosition(MoveTowards(before, waypoint, speed * Time::Delta()));
  // Measured from the position before this frame's step; with four waypoints, index 3 then wraps
  // to 0.
  if (Distance(before, waypoint) <= ReachDistance) {
    CurrentWayPointID = (CurrentWayPointID + 1) % std::ssize(waypoints);
  }
}

}  // namespace tumbrelin
