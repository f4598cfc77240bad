#pragma once

#include "engine/base/services.h"
#include "engine/objects/object.h"

namespace tumbrelin {

/// The base of a manager that a scene has one of. The first to be created stays; a later one destroys its whole object.
template <class T, class Base = Component>
class Singleton : public Base {
 public:
  /// Null until one has been created, and again once it is destroyed. It is never searched for or made here.
  static T* Instance() { return Services::Get<Slot>().instance.Get(); }

  /// An override calls this first.
  void OnCreated() override {
    if (Instance()) return this->Self().Destroy();
    Services::Get<Slot>().instance = static_cast<T*>(this);
  }

 private:
  struct Slot {
    Ref<T> instance;
  };
};

/// A `Singleton` on a root object that outlives scene loads, so that one serves the whole run.
template <class T, class Base = Component>
class SingletonPersistent : public Singleton<T, Base> {
 public:
  void OnCreated() override {
    Singleton<T, Base>::OnCreated();
    if (this->Instance() == this) this->Self().KeepAcrossScenes();
  }
};

}  // namespace tumbrelin
