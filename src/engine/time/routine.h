#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace tumbrelin {

/// What a routine waits for: it goes on in the first later frame in which `isOver` says so.
struct Pause {
  std::function<bool()> isOver;
};

Pause Wait(float seconds);
Pause WaitUnscaled(float seconds);
Pause NextFrame();
Pause WaitUntil(std::function<bool()> condition);

/// A resumable member function, run by `Component::StartRoutine`. It can `co_await` a `Pause` or another routine. Take
/// parameters by value, and write no routine as a capturing lambda: the captures would be gone after the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    std::function<bool()> isOver;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    std::suspend_always await_transform(Pause pause) {
      isOver = std::move(pause.isOver);
      return {};
    }
    auto await_transform(Routine inner) {
      struct Awaiter : std::suspend_always {
        bool done;
        bool await_ready() const { return done; }
      };
      const bool done = inner.Advance();
      isOver = [inner = std::make_shared<Routine>(std::move(inner))] { return inner->Advance(); };
      return Awaiter{{}, done};
    }
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  /// Runs on if its wait is over. True once it has finished.
  bool Advance();

 private:
  explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

  std::coroutine_handle<promise_type> handle_;
};

}  // namespace tumbrelin
