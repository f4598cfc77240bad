#pragma once

#include <vector>

#include "engine/physics/collider_state.h"

namespace tumbrelin {

/// Two colliders that meet in a step, however many of their pieces do.
struct Touch {
  auto Key() const { return std::tuple(a->id, b->id, isTrigger); }

  ColliderState* a;
  ColliderState* b;
  bool isTrigger;
  Vec2 point;
  Vec2 normal;            ///< From `a` towards `b`.
  Vec2 relativeVelocity;  ///< `a`'s less `b`'s.
  bool announced = false;
};

/// Who touches whom from step to step, and the enter, stay and exit events that follow from it.
class Touches {
 public:
  /// Notes a touch in the running step. Of several between the same two colliders, the first counts.
  void Add(Touch touch);
  /// Whether the running step has a touch between the two already, so that no other piece of theirs can count.
  bool Has(const ColliderState& a, const ColliderState& b, bool isTrigger) const;
  /// Notes again the trigger touches in which neither side has changed.
  void KeepUnchangedTriggers();
  /// Closes the step: works out its events.
  void Compare();
  void Deliver();

  bool AreTouching(const ColliderState& a, const ColliderState& b) const;
  /// Tells the other sides at once that `collider` has left them, while it can still be pointed at.
  void End(const ColliderState& collider);
  void Forget(const ColliderState& collider);

 private:
  using Callback = void (Component::*)(const Contact&);
  struct Exit {
    Touch touch;
    std::vector<Component*> hearers[2];
  };

  static Exit ExitOf(const Touch& touch);
  static void Tell(const Exit& exit);

  std::vector<Touch> current_;  ///< Sorted by key.
  std::vector<Touch> found_;
  std::vector<Exit> exits_;
  std::vector<Component*> hearers_[2];
};

}  // namespace tumbrelin
