#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/nav/path_agent.h"

namespace tumbrelin {

/// One slot of a platform lane. By itself it is a gap, which carries nobody.
class PlatformMover : public Component {
 public:
  Ref<Body> body;
  Ref<Collider> box;

  Vec2 CurrentPosition() const { return Self().Position(); }
  /// The height of the slot.
  float SizeY() const { return box->WorldBounds().Size().y; }

  virtual bool IsEmpty() { return true; }
  virtual bool IsBox() const { return false; }
  virtual void Move(Vec2 velocity) { Self().Move(velocity); }
  virtual void Teleport(Vec2 point) { Self().SetPosition(point); }
};

/// A box of a platform lane, which carries the players who stand on it as it goes.
class PlatformBoxMover : public PlatformMover {
 public:
  /// A rider, and its way-finder if it has one.
  struct OnPlatformBody {
    Ref<Body> body;
    Ref<PathAgent> astar;
  };
  std::vector<OnPlatformBody> bodies;

  bool IsEmpty() override;
  bool IsBox() const override { return true; }
  void Move(Vec2 velocity) override;
  /// Goes to `point` with its riders, each at its own height above the box.
  void Teleport(Vec2 point) override;

 private:
  void OnTriggerStay(const Contact& contact) override;
  void OnTriggerExit(const Contact& contact) override;

  /// Lets go of riders that are gone or switched off: they are moved no more.
  void DropTheLost();
  bool IsInside(const Body& rider) const { return box->WorldBounds().Contains(rider.Self().Position()); }
};

}  // namespace tumbrelin
