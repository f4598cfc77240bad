#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace tumbrelin {

class Referable;

/// A weak generational handle that tells only whether its target still exists. An empty one has no target.
class Lifetime {
 public:
  Lifetime() = default;
  Lifetime(const Referable& target);
  Lifetime(const Referable* target) : Lifetime(target ? Lifetime(*target) : Lifetime()) {}

  bool IsAlive() const { return slot_ && *slot_ == generation_; }

 private:
  friend class Referable;
  std::uint32_t* slot_ = nullptr;
  std::uint32_t generation_ = 0;
};

/// The base of whatever a `Ref` can point at, and of whatever can own a callback, a timer or a tween. Main thread only.
class Referable {
 public:
  Referable();
  virtual ~Referable();
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;

 private:
  friend class Lifetime;
  friend class Scene;

  /// Empties every handle now, ahead of the destructors.
  void Expire();

  Lifetime lifetime_;
};

inline Lifetime::Lifetime(const Referable& target) : Lifetime(target.lifetime_) {}

[[noreturn]] void FailOnEmptyRef();

/// A weak reference to an object or a component; it reads as empty once the target is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), lifetime_(target) {}
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return lifetime_.IsAlive() ? target_ : nullptr; }
  T& operator*() const {
    if (!lifetime_.IsAlive()) FailOnEmptyRef();
    return *target_;
  }
  T* operator->() const { return &**this; }
  explicit operator bool() const { return lifetime_.IsAlive(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  T* target_ = nullptr;
  Lifetime lifetime_;
};

}  // namespace tumbrelin
