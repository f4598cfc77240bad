#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/math.h"
#include "engine/objects/ref.h"
#include "engine/time/routine.h"
#include "engine/time/timer.h"

namespace tumbrelin {

class Body;
class Collider;
class Object;

/// One collider meeting another, as one of the two sides sees it. Good only during the callback.
struct Contact {
  Object* other = nullptr;  ///< The object that holds the other collider.
  Collider* otherCollider = nullptr;
  Body* otherBody = nullptr;  ///< Null for scenery.
  Collider* ownCollider = nullptr;
  Vec2 point{0};             ///< The first contact point; for triggers, about where the two overlap.
  Vec2 normal{0};            ///< From the other collider towards this one.
  Vec2 relativeVelocity{0};  ///< The other's velocity less this one's, before the solve.
};

/// A behaviour attached to an object.
///
/// A new component sleeps until the code that makes it is done, so its fields can be set first: it wakes when the scene
/// builder or `Scene::Spawn` returns, when its object is activated, or else once the running callback has returned.
class Component : public Referable {
 public:
  /// The object this is attached to. Not yet there in a constructor: use `OnAttached`.
  Object& Self() const { return *self_; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Awake, enabled and on an active object: it hears frames and contacts.
  bool IsLive() const { return live_; }

  /// Calls once after `seconds` of game time, also if the object is inactive by then.
  Timer CallAfter(float seconds, std::function<void()> call);
  template <class T>
  Timer CallAfter(float seconds, void (T::*method)()) {
    return CallAfter(seconds, [this, method] { (static_cast<T*>(this)->*method)(); });
  }

  /// Calls after `first` seconds and then every `period` seconds, at most once a frame.
  Timer CallEvery(float first, float period, std::function<void()> call);
  template <class T>
  Timer CallEvery(float first, float period, void (T::*method)()) {
    return CallEvery(first, period, [this, method] { (static_cast<T*>(this)->*method)(); });
  }

  /// Drops every pending delayed and repeating call of this component.
  void CancelCalls();

  /// Runs a routine up to its first wait, and from then on between frames. It stops when the object is deactivated.
  Timer StartRoutine(Routine routine);
  void StopRoutines();

  // The engine's callbacks, in the order of a component's life.

  /// At once, as it is added: the place to build child objects. Its fields are not set yet.
  virtual void OnAttached() {}
  /// Once, when its object is first active.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  /// Once, after every `OnCreated` of the scene and before its own first step or frame.
  virtual void OnStart() {}
  // The defaults of the step, frame and placement callbacks note that they were not overridden, and are not called
  // again: an override must not call them.
  virtual void OnStep() { idle_ |= kIdleStep; }
  virtual void OnContactEnter(const Contact&) {}
  virtual void OnContactStay(const Contact&) {}
  virtual void OnContactExit(const Contact&) {}
  virtual void OnTriggerEnter(const Contact&) {}
  virtual void OnTriggerStay(const Contact&) {}
  virtual void OnTriggerExit(const Contact&) {}
  virtual void OnFrame() { idle_ |= kIdleFrame; }
  virtual void OnLateFrame() { idle_ |= kIdleLateFrame; }
  /// The window was minimised (true) or is back (false).
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnDisabled() {}
  /// Only for a component that was created.
  virtual void OnDestroyed() {}
  /// Its object's world placement, parent or layer is changing. Heard in any state, mid-change: only take note.
  virtual void OnPlacementChanged() { idle_ |= kIdlePlacement; }

 private:
  friend class Object;
  friend class Scene;

  /// Delivers whichever of created, enabled and disabled are due.
  void Sync();

  enum Idle : std::uint8_t { kIdleStep = 1, kIdleFrame = 2, kIdleLateFrame = 4, kIdlePlacement = 8 };

  Object* self_ = nullptr;
  std::uint8_t idle_ = 0;  ///< Of `Idle`: the callbacks found to be the defaults.
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
  bool started_ = false;
};

}  // namespace tumbrelin
