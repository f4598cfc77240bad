/*
 * Runs a job on a detached thread and keeps a future of its end, by which a later job can queue
 * behind it and the destructor can wait for it.
 */
#include "platform/services/background_jobs.h"

#include <thread>

namespace tumbrelin {
namespace {

using namespace std::chrono_literals;

constexpr auto kPatienceAtQuit = 50ms;

}  // namespace

BackgroundJobs::~BackgroundJobs() {
  // One deadline serves all the jobs, so that three stuck ones cost 50 ms together, not 150.
  const auto deadline = std::chrono::steady_clock::now() + kPatienceAtQuit;
  for (const auto& job : running_) job.wait_until(deadline);
}

void BackgroundJobs::Run(std::function<void()> job) {
  if (mode_ == Mode::AtOnce) return job();
  std::erase_if(running_, [](const auto& other) { return other.wait_for(0s) == std::future_status::ready; });
  std::shared_future<void> before;
  // Waiting for the last job is enough, since that one waits for its own predecessor.
  if (mode_ == Mode::InOrder && !running_.empty()) before = running_.back();

  std::promise<void> ended;
  running_.push_back(ended.get_future());
  std::thread([job = std::move(job), before, ended = std::move(ended)]() mutable {
    if (before.valid()) before.wait();
    job();
    ended.set_value();
  }).detach();
}

}  // namespace tumbrelin
