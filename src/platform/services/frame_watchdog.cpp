/*
 * `Heartbeat` stamps the time when a frame begins, and the watcher thread compares that stamp with
 * the clock at each interval. They share it through an atomic that both own, so neither depends on
 * the other's lifetime. `Create` must come before `Start`, which copies the times into the thread.
 */
#include "platform/services/frame_watchdog.h"

#include <atomic>
#include <condition_variable>

#include "engine/base/log.h"
#include "engine/base/services.h"

namespace tumbrelin {
namespace {

using namespace std::chrono;

/// When the last frame began.
struct Heartbeat : System {
  std::shared_ptr<std::atomic<steady_clock::time_point>> last = std::make_shared<decltype(last)::element_type>();

  void BeginFrame() override { *last = steady_clock::now(); }
};

}  // namespace

void FrameWatchdog::Create(milliseconds timeout, milliseconds interval) {
  timeout_ = timeout;
  interval_ = interval;
}

void FrameWatchdog::Start() {
  if (watcher_.joinable()) return;
  Heartbeat& heartbeat = Services::Get<Heartbeat>();
  // Without a first stamp, the silence would be counted from the clock's epoch.
  heartbeat.BeginFrame();
  watcher_ = std::jthread([last = heartbeat.last, timeout = timeout_, interval = interval_](std::stop_token stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any sleep;
    // A stop request ends the wait at once, so stopping does not take a whole interval.
    while (!sleep.wait_for(lock, stop, interval, [&] { return stop.stop_requested(); })) {
      const auto silence = floor<milliseconds>(steady_clock::now() - last->load());
      if (silence > timeout) Log::Warning("The game has not responded for {} ms", silence.count());
    }
  });
}

}  // namespace tumbrelin
