#pragma once

#include "engine/base/services.h"
#include "engine/objects/scene.h"

namespace tumbrelin {

/// The base of a long-lived service component. The first one stays; a later one destroys its whole object.
template <class T>
class SingletonComponent : public Component {
 public:
  /// The registered one, or else one found in the scene, or null. It is never created here.
  static T* Instance() {
    if (!Registered()) {
      if (T* found = Scene::Current().FindComponent<T>()) found->SetInstance();
    }
    return Registered();
  }
  static bool Exists() { return Instance() != nullptr; }
  static bool EqualsInstance(const T* instance) { return Registered() == instance; }

 protected:
  /// `Instance` without the search.
  static T* Registered() { return Services::Get<Registration>().instance.Get(); }

  /// False for a duplicate.
  bool WasInitialized() const { return initialized_; }
  virtual void OnInitialize() {}

  void OnCreated() override { SetInstance(); }
  void OnDestroyed() override {
    if (Registered() == this) Services::Get<Registration>().instance = nullptr;
  }

 private:
  struct Registration {
    Ref<T> instance;
  };

  void SetInstance() {
    if (Registered() && Registered() != this) return Self().Destroy();
    Services::Get<Registration>().instance = static_cast<T*>(this);
    if (!std::exchange(initialized_, true)) OnInitialize();
  }

  bool initialized_ = false;
};

}  // namespace tumbrelin
