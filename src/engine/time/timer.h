#pragma once

#include <memory>

namespace tumbrelin {

/// A handle on a delayed call or a routine. Dropping the handle cancels nothing.
class Timer {
 public:
  struct State {
    bool over = false;
  };

  Timer() = default;
  explicit Timer(std::weak_ptr<State> state) : state_(std::move(state)) {}

  bool IsPending() const {
    const auto state = state_.lock();
    return state && !state->over;
  }
  void Cancel() {
    if (const auto state = state_.lock()) state->over = true;
  }

 private:
  std::weak_ptr<State> state_;
};

}  // namespace tumbrelin
