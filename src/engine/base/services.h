#pragma once

#include <memory>
#include <type_traits>
#include <vector>

namespace tumbrelin {

/// A part of the engine that takes a turn in every frame. It joins in when it is first asked for by `Services::Get`.
class System {
 public:
  virtual ~System() = default;
  /// Before any step or frame callback.
  virtual void BeginFrame() {}
  /// After the components' step callbacks (`BeginStep` comes before them).
  virtual void BeginStep() {}
  virtual void Step() {}
  /// After the late frame callbacks and any scene load: the frame is about to be drawn.
  virtual void EndFrame() {}
  /// The old scene is gone and the next one is not built yet.
  virtual void SceneUnloaded() {}
};

/// What there is one of in a run, by type. It all goes with the `Engine`, so a test's next run starts clean: keep here
/// whatever would otherwise be a mutable static.
namespace Services {
namespace detail {
/// Each service by its type's slot. Looked up all the time, so the lookup is inline.
extern std::vector<void*> by_slot;

int NextSlot();
inline void* Find(int slot) { return slot < std::ssize(by_slot) ? by_slot[slot] : nullptr; }
void Put(int slot, std::shared_ptr<void> service, System* system);

template <class T>
int Slot() {
  static const int slot = NextSlot();
  return slot;
}
}  // namespace detail

/// The provided `T`, or null.
template <class T>
T* Find() {
  return static_cast<T*>(detail::Find(detail::Slot<T>()));
}

/// Installs the implementation of an interface.
template <class T>
T& Provide(std::type_identity_t<std::shared_ptr<T>> service) {
  T& provided = *service;
  System* system = nullptr;
  if constexpr (std::is_base_of_v<System, T>) system = &provided;
  detail::Put(detail::Slot<T>(), std::move(service), system);
  return provided;
}

/// The run's `T`, made on first use.
template <class T>
T& Get() {
  T* service = Find<T>();
  return service ? *service : Provide<T>(std::make_shared<T>());
}
}  // namespace Services

}  // namespace tumbrelin
