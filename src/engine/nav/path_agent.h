#pragma once

#include <optional>
#include <vector>

#include "engine/nav/nav_grid.h"

namespace tumbrelin {

/// Walks its object to a destination, around the obstacles of a `NavGrid`. `SetEnabled` is its switch. It moves the
/// object by its placement, and gives it a kinematic body if it has none.
class PathAgent : public Component {
 public:
  /// The object to walk to, which may move or be replaced in every step. With none the agent stands.
  Ref<Object> Target;
  float MaxSpeed = 3;           // units a second
  float Acceleration = 30;      // units a second, each second
  float TurnSpeed = 720;        ///< Degrees a second; at 0 the object is not turned.
  float Forward = 0;            ///< The object's own direction that leads: 0 is its right axis and 90 its up axis.
  float RepathInterval = 0.4f;  ///< Seconds for which it keeps to a way before it heeds a new destination.
  Ref<NavGrid> Grid;            ///< Empty: the scene's.

  /// Walks to a place, in place of a `Target`. Setting a `Target` ends that.
  void GoTo(Vec2 place);
  /// Drops the destination and stands at once.
  void Stop();
  /// Jumps to a place, and finds its way anew from there.
  void Teleport(Vec2 position);

  Vec2 Velocity() const { return velocity_; }
  /// It is at its destination, or as near to it as it can get.
  bool HasArrived() const;

 private:
  void OnCreated() override;
  void OnStep() override;
  void OnDisabled() override { ForgetWay(); }

  std::optional<Vec2> Destination() const;
  void ForgetWay();
  void KeepWayFresh(Vec2 destination);
  Vec2 WantedVelocity();
  Vec2 AroundBlockers(Vec2 wanted);

  Ref<Body> body_;
  std::optional<Vec2> place_;
  std::optional<Vec2> planned_for_;
  std::vector<Vec2> way_;  ///< The corners that are still ahead.
  float way_age_ = 0;
  int grid_version_ = 0;

  Vec2 velocity_{0};
  Vec2 last_position_{0};
  float held_up_for_ = 0;
  float sidestep_left_ = 0;
  float sidestep_angle_ = 0;
};

}  // namespace tumbrelin
