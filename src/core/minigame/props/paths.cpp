/*
 * Collects waypoints from the object tree and moves objects along them in a loop. A
 * `TransformPathScript` holds the list, `MoveOnPath` steps through it each frame, and a
 * `HazardTrigger` can start a `MoveOnPathScript` that waits.
 */
#include "core/minigame/props/paths.h"

#include "core/minigame/bots/bot_moves.h"

namespace tumbrelin {

std::vector<Ref<Object>> WaypointsOf(Object& path) {
  std::vector<Ref<Object>> waypoints;
  for (Object* child : path.Children()) child->Visit([&](Object& waypoint) { waypoints.push_back(waypoint); });
  return waypoints;
}

TransformPathScript& AddPath(Object& path, const std::vector<Vec2>& points) {
  for (const Vec2& point : points) path.AddChild("Waypoint", point);
  // Added after the points, as the component collects its waypoints when attached.
  return path.Add<TransformPathScript>();
}

void MoveOnPath::OnFrame() {
  const std::vector<Ref<Object>>& waypoints = PathToFollow->path_objs;
  if (waypoints.empty()) return;
  const Vec2 waypoint = waypoints.at(CurrentWayPointID)->Position();
  if (Distance(Self().Position(), waypoint) <= ReachDistance) {
    // After the last comes the first: with 4 waypoints, 3 goes to 0. This frame still moves
    // towards the old one.
    CurrentWayPointID = (CurrentWayPointID + 1) % std::ssize(waypoints);
  }
  StepTowards(Self(), waypoint, speed);
}

void MoveOnPathScript::OnFrame() {
  if (IsMove) MoveOnPath::OnFrame();
}

void HazardTrigger::OnTriggerEnter(const Contact& contact) {
  // The tag is tested first, so other objects do not use up the one start.
  if (contact.other->HasTag("Player") && !std::exchange(ChackPlayer, true) && MS) MS->IsMove = true;
}

}  // namespace tumbrelin
