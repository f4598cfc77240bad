#pragma once

#include <functional>
#include <future>
#include <vector>

#include "foundation/net/pending.h"

namespace tumbrelin {

/// Runs calls that may block, each on a thread of its own. A job may outlive this and its starter, so it must own all
/// that it uses.
class BackgroundJobs {
 public:
  enum class Mode {
    SideBySide,
    InOrder,
    /// On the calling thread, so that a scripted run repeats exactly.
    AtOnce
  };
  /// Tells a job that nobody waits for its answer any more.
  using IsAbandoned = std::function<bool()>;
  /// How often a waiting job should ask that.
  static constexpr int kLookUpEveryMs = 10;

  explicit BackgroundJobs(Mode mode = Mode::SideBySide) : mode_(mode) {}
  /// Gives the jobs a moment to end, and then leaves them behind: a stuck name lookup or disk must not hold up
  /// quitting.
  ~BackgroundJobs();

  void Run(std::function<void()> job);

  /// `job` takes an `IsAbandoned` and returns the answer.
  template <class Job, class T = std::invoke_result_t<Job, IsAbandoned>>
  Pending<T> Request(Job job) {
    Pending<T> pending = Unanswered<T>();
    Run([job = std::move(job), weak = std::weak_ptr(pending)] {
      T value = job([weak] { return weak.expired(); });
      if (const Pending<T> wanted = weak.lock()) wanted->Give(std::move(value));
    });
    return pending;
  }

 private:
  Mode mode_;
  std::vector<std::shared_future<void>> running_;
};

}  // namespace tumbrelin
