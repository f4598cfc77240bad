#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/objects/ref.h"
#include "engine/time/routine.h"
#include "engine/time/timer.h"

namespace tumbrelin {

/// Keeps the delayed calls and the routines. Game code reaches it through `Component`.
class Scheduler {
 public:
  static Scheduler& Current();

  Timer AddCall(const Referable& owner, float delay, std::optional<float> period, std::function<void()> call);
  void CancelCalls(const Referable& owner);

  Timer StartRoutine(const Referable& owner, Routine routine);
  void StopRoutines(const Referable& owner);

  /// Makes the calls that are due, earliest first, and then resumes the routines.
  void Run();
  /// Forgets what has ended or lost its owner.
  void Sweep();

 private:
  struct Task : Timer::State {
    const Referable* owner = nullptr;
    Lifetime lifetime;

    bool IsOn() const { return !over && lifetime.IsAlive(); }
  };
  struct Call : Task {
    double due = 0;
    std::optional<float> period;
    std::function<void()> function;
  };
  struct Running : Task {
    std::optional<Routine> routine;
    std::int64_t lastFrame = 0;
  };

  std::vector<std::shared_ptr<Call>> calls_;
  std::vector<std::shared_ptr<Running>> routines_;
};

}  // namespace tumbrelin
