#pragma once

#include <atomic>
#include <memory>
#include <utility>

namespace tumbrelin {

/// The answer to a request, which one thread gives, once, and the main thread looks for.
template <class T>
class Answer {
 public:
  void Give(T value) {
    value_ = std::move(value);
    given_.store(true, std::memory_order_release);
  }
  bool IsGiven() const { return given_.load(std::memory_order_acquire); }
  /// Only once it is given.
  const T& Value() const { return value_; }

 private:
  T value_{};
  std::atomic<bool> given_ = false;
};

/// A request under way. Whoever works on it holds it weakly, so letting go of it abandons it.
template <class T>
using Pending = std::shared_ptr<Answer<T>>;

template <class T>
Pending<T> Unanswered() {
  return std::make_shared<Answer<T>>();
}

template <class T>
Pending<T> Answered(T value) {
  Pending<T> pending = Unanswered<T>();
  pending->Give(std::move(value));
  return pending;
}

}  // namespace tumbrelin
