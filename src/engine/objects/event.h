#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/objects/ref.h"

namespace tumbrelin {

/// A function that dies with its owner: calling it afterwards, or when it is empty, does nothing.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(Lifetime owner, std::function<void(Args...)> function) : owner_(owner), function_(std::move(function)) {}
  template <class T, class Base>
  Callback(T& owner, void (Base::*method)(Args...))
      : owner_(owner), function_([&owner, method](Args... args) { (owner.*method)(args...); }) {}

  explicit operator bool() const { return function_ && owner_.IsAlive(); }
  void operator()(Args... args) const {
    // Runs a copy, as the function may well replace this callback.
    if (*this) std::function<void(Args...)>{function_}(args...);
  }

 private:
  Lifetime owner_;
  std::function<void(Args...)> function_;
};

/// Calls its subscribers in the order they joined. A subscription ends with its owner.
template <class... Args>
class Event {
 public:
  /// Takes a member function of the owner, or any callable.
  template <class Owner, class Function>
  void Subscribe(Owner& owner, Function function) {
    Subscribe(Callback<Args...>(owner, std::move(function)), &owner);
  }
  void Subscribe(Callback<Args...> callback, const Referable* owner = nullptr) {
    std::erase_if(subscribers_, [](const Subscriber& s) { return !s.callback; });
    subscribers_.push_back({owner, std::move(callback)});
  }
  void Unsubscribe(const Referable& owner) {
    std::erase_if(subscribers_, [&](const Subscriber& s) { return s.owner == &owner; });
  }
  void Clear() { subscribers_.clear(); }

  void operator()(Args... args) const {
    for (const Subscriber& subscriber : std::vector(subscribers_)) subscriber.callback(args...);
  }

 private:
  struct Subscriber {
    const Referable* owner;
    Callback<Args...> callback;
  };
  std::vector<Subscriber> subscribers_;
};

}  // namespace tumbrelin
