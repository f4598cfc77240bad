#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/object.h"

namespace tumbrelin {

/// The tree of objects. There is one for the whole run; a load empties it and lets a builder fill it again.
class Scene {
 public:
  static Scene& Current();

  Scene() = default;
  Scene(const Scene&) = delete;
  ~Scene();

  /// A new, empty root.
  Object& Add(std::string name, Vec2 position = Vec2(0));

  /// Builds a root and wakes it, so that on return its components have been created and enabled.
  Object& Spawn(const Builder& build, Vec2 position = Vec2(0), float rotation = 0);
  /// The same for a child.
  Object& Spawn(const Builder& build, Object& parent, Vec2 localPosition = Vec2(0));

  const std::vector<Object*>& Roots() const { return roots_; }

  // These see active objects only, in tree order.
  Object* Find(std::string_view name) const;
  Object* FindWithTag(std::string_view tag) const;
  std::vector<Ref<Object>> FindAllWithTag(std::string_view tag) const;
  template <class T>
  T* FindComponent() const {
    Object* holder = FindIf([](Object& object) { return object.Get<T>() != nullptr; });
    return holder ? holder->Get<T>() : nullptr;
  }
  Object* FindIf(const std::function<bool(Object&)>& matches) const;

  // The steps of a frame, for the engine.
  /// Runs `build` with waking held back, and then wakes what it made.
  void Build(const std::function<void()>& build);
  /// Wakes new components and starts those that are due.
  void Settle();
  /// Calls one callback on every live, started component.
  void Broadcast(void (Component::*callback)());
  void Broadcast(const std::function<void(Component&)>& call);
  void DestroyDoomed();
  void Unload(bool includingPersistent);
  /// True while a whole scene is being torn down.
  bool IsUnloading() const { return unloading_; }

 private:
  friend class Object;
  friend class Component;

  void Wake();
  const std::vector<Component*>& LiveComponents();
  /// Adds the live components of an active object and those below it, in tree order.
  static void CollectLive(const Object& object, std::vector<Component*>& live);
  /// Brings a root's lists up to date.
  static void RefreshTree(Object& root);
  const std::vector<Component*>& HookedComponents(std::size_t hook);
  /// The bit of `Component::Idle` that marks a default of the step, frame or late frame callback.
  static std::uint8_t IdleOf(std::size_t hook);
  /// Something below `object` has come to life, gone quiet, or moved in the tree.
  void LiveChanged(Object& object);
  /// `component` has been switched off on an active object, and has gone quiet.
  void SwitchedOff(Component& component);
  void Retire(Object& object);
  void Free(Object* object);

  std::vector<Object*> roots_;
  std::vector<Ref<Component>> to_wake_;
  std::vector<Ref<Component>> to_start_;
  std::vector<Ref<Object>> doomed_;
  std::vector<Component*> live_;
  bool live_stale_ = true;
  /// For each of the step, frame and late frame callbacks, the live components not known to leave it as the default,
  /// in the order of `live_`: those of each root's tree, one tree after another.
  struct Hooked {
    std::vector<Component*> components;
    bool stale = true;
  };
  std::array<Hooked, 3> hooked_;
  bool unloading_ = false;
  int build_depth_ = 0;
};

}  // namespace tumbrelin
