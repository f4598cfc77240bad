#pragma once

#include <vector>

#include "engine/objects/object.h"

namespace tumbrelin {

/// Every object below `path`, in tree order.
std::vector<Ref<Object>> WaypointsOf(Object& path);

/// A path: the objects below its own are the waypoints.
class TransformPathScript : public Component {
 public:
  std::vector<Ref<Object>> path_objs;

 private:
  void OnAttached() override { path_objs = WaypointsOf(Self()); }
  void OnCreated() override { OnAttached(); }
};

/// Makes `path` a path through points in its own space.
TransformPathScript& AddPath(Object& path, const std::vector<Vec2>& points);

/// Moves its object from waypoint to waypoint, round and round.
class MoveOnPath : public Component {
 public:
  Ref<TransformPathScript> PathToFollow;
  int CurrentWayPointID = 0;
  float speed = 1;  // units a second
  float ReachDistance = 1;

 protected:
  void OnFrame() override;
};

/// The same, once it is set off.
class MoveOnPathScript : public MoveOnPath {
 public:
  bool IsMove = false;

 private:
  void OnFrame() override;
};

/// A trigger area that sets a hazard off when the first player enters.
class HazardTrigger : public Component {
 public:
  Ref<MoveOnPathScript> MS;

 private:
  void OnTriggerEnter(const Contact& contact) override;

  bool ChackPlayer = false;
};

}  // namespace tumbrelin
